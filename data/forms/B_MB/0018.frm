% TEMA fixed tubesheet: flanged extension (RCB-7.1341) and differential
% thermal expansion of tubes and shell: tr = (1.9 M* / (S (Do - G)))^0.5
% with the flange moment M*; differential expansion = growth of the
% tubes less growth of the shell over the tube length L between the inner
% tubesheet faces (RCB-7.163).


 FLANGED EXTENSION, DIFF. EXPANSION                   {

 Tubesheet design temperature T .............{
 Allowable stress of the tubesheet S ........{
 Outside diameter of the extension Do .......{
 Diameter G of the extension formula ........{
 Diameter ratio Do / G ......................{
 Length of the extension ....................{
 Flange moment on the extension M* ..........{
 Required extension thickness tr ............{
 Shell metal temp. less ambient .............{
 Tube metal temp. less ambient ..............{
 Tube length between inner faces L ..........{
 Differential expansion, shell less tubes ...{
