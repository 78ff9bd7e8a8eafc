% Fixed tubesheet, ASME VIII-1 UHX-13: the channel allowable stress Sc,
% expansion coefficient, modulus Ec and Poisson ratio vc, and the fifth
% material of the record (a dash when there is none).


 CHANNEL AND FIFTH MATERIAL, BOTH ANALYSIS PASSES
 ------------------------------------------------
 Allowable stress, Sc ...{               alpha x 1e6 at T, /deg .{
 Elastic modulus, Ec ....{               Poisson's ratio, vc ....{
 Fifth material {
 Allowable stress, S ....{               alpha x 1e6 at T, /deg .{
 Mean alpha x 1e6, /deg .{
