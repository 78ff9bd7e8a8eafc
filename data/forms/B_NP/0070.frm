% Division 2 toriconical knuckle (ASME VIII-2 4.3.12): the loads at the large
% end and the knuckle geometry. Fields: F_L (force), M_L (moment), the
% constant 0.7, alpha_r, R_L - r_k, r_k, R_L, t, r_k alpha_r, 1.4 sqrt(t R_m).


 DIVISION 2 CONE JUNCTION - KNUCKLE LOADS AND GEOMETRY (ASME VIII-2 4.3.12)
 --------------------------------------------------------------------------

 Axial force at the large end ................. F_L {
 Bending moment at the large end .............. M_L {

 Decay-length constant ............................. {
 Cone half-apex angle, rad ................ alpha_r {

 Large-end radius less knuckle radius ..... R_L-r_k {
 Knuckle radius, corroded ..................... r_k {
 Large-end radius, corroded ................... R_L {
 Knuckle wall thickness, corroded ............. t   {

 Knuckle arc length ................... r_k alpha_r {
 Effective length ................ 1.4 sqrt(t R_m) {

 The knuckle is checked as one section when the effective length exceeds
 the knuckle arc, and as two sections otherwise.
