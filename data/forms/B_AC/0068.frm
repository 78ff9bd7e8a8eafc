% Saddle design: the outer ribs as columns under their share of Q and of the
% horizontal force (AISC interaction). Fields in the order of the lines.


 SADDLE DESIGN - OUTER RIBS AS COLUMNS
 ----------------------------------------------------------------------------
 Loaded area ................. {           Axial load, P ..... {
 Section area, A ............. {           Axial stress, fa .. {
 Column height, l ............ {           Slenderness K*l/r . {
 Horizontal load share ....... {           Bending moment, M . {
 Extreme fibre dist., c ...... {           Bending stress, fb  {
 Allowable comp., Fa ......... {           Allowable bending . {
 fa/Fa + fb/Fb ............... {           Verdict ........... {
