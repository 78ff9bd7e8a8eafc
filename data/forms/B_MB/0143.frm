% ASME VIII-1 UHX-13.5 intermediate results of the reported load case:
% Q3, Pe, Xa, Ft,min and Ft,max, kw = 2 Nt Kt/(pi ao^2),
% Zw' = Zm (rhos - 1) + Zw, Zd' = Zv (rhos - 1) + Zd and the tubesheet
% deflections w = (Pe/kw) [(Xa^4/2)(Q3 Zw' + Zd') - Ft] with Ft,min and
% with Ft,max, and the larger of the two in magnitude.


 INTERMEDIATE RESULTS (ASME VIII-1 UHX-13.5)
 Configuration ............ {      Load case ........ {
 Q3 ............................................ {
 Pe ............................................ {
 Xa ............................................ {
 Ft,min ........................................ {
 Ft,max ........................................ {
 kw = 2 Nt Kt/(Pi ao**2) (force/length**3) ..... {
 Zw' = Zm (rhos - 1) + Zw ...................... {
 Zd' = Zv (rhos - 1) + Zd ...................... {
 Deflection with Ft,min, w1 .................... {
 Deflection with Ft,max, w2 .................... {
 Larger deflection, w .......................... {
