% Anchor bolts of the skirt base: the tension per bolt from the
% overturning moment less the weight, and the bolt diameter it needs
% at the bolt allowable min(Rp/1.65, Rm/2.0625); the stress diameter d_s
% is d less 0.9743 thread pitch (ASME B1.1 tensile stress area).


 ANCHOR BOLTS - LOADS AND SIZE

 Full weight of the vessel, W .................... {
 Overturning moment at the base, M ............... {
 Bolt circle diameter, d_B ....................... {
 Mean diameter of the bearing ring, D_m .......... {
 Anchor bolt diameter, d ......................... {
 Number of anchor bolts, n ....................... {
 Allowable bolt stress, f_B ...................... {
 Thread allowance, d - d_s (stress area) ......... {
 Tension per bolt, F_B = (4 M/d_B - W)/n ......... {
 Compressive ring load, F_R = W + 4 M/D_m ........ {
 Bolt diameter needed, sqrt(4|F_B|/(pi f_B)) + thread  {                   {

 **** marks a needed diameter above the bolt diameter
