% TEMA RCB-7 fixed tubesheet whose shell has an enlarged (kettle) section:
% the equivalent shell modulus, the modulus of a plain shell of thickness
% t1 and mean diameter D1 over the length L between the tubesheets that has
% the axial flexibility of the shell ends, the two cones and the enlarged
% cylinder in series; it stands for Es in the fixed-tubesheet formulas.


 EQUIVALENT SHELL MODULUS - ENLARGED SHELL SECTION (TEMA RCB-7)
 -----------------------------------------------------------------------------
 Shell modulus of elasticity, Es ............ {
 Shell mean metal temperature ............... {
 Length between the tubesheets, L ........... {
 Shell cylinder length at each end, a1 ...... {
 Shell thickness, t1 ........................ {
 Shell mean diameter, D1 = Do - t1 .......... {
 Enlarged cylinder length, a3 ............... {
 Enlarged cylinder thickness, t3 ............ {
 Enlarged cylinder mean diameter, D3 ........ {
 Cone length, each, a2 ...................... {
 Cone thickness, t2 ......................... {

 Es,eq = L Es / (2 a1 + 4 a2 t1 D1 / ((D3 + D1) t2) + a3 t1 D1 / (t3 D3))

 Equivalent shell modulus, Es,eq ............ {
