% Gussets of chairs on a continuous top ring: the thickness needed,
% the gusset stress against its allowable and the load share and
% gusset factors.


 CHAIR GUSSETS (CONTINUOUS TOP RING)

 Gusset thickness needed, t_g,req ................ {
 Gusset thickness, t_g ........................... {                       {
 Gusset stress ............. {                  allow. {                   {
 Load share formula, k_1 = ....................... {
 Load share, k_1 ................................. {
 Gusset factor, k_2 .............................. {
 Buckling factor of the gusset, k_3 .............. {

 **** marks a value above its allowable or a thickness below that needed
