% VIII-2 4.5.5.1: the area A2 of a nozzle neck of two wall thicknesses: the
% wall tn up to Lx3, a taper down to tn2 at Lx4, the wall tn2 beyond; the
% case of the limit LH against Lx3 and Lx4 gives the form of A2.


 AREA OF THE NOZZLE, NECK OF TWO THICKNESSES (VIII-2 4.5)
 ----------------------------------------------------------------------------
 Neck wall thickness, tn ........ {
 Outer wall thickness, tn2 ...... {
 Lx3 = {               .......... {
 Lx4 = {               .......... {
 Limit outside, LH .............. {
 Case 1, LH <= Lx3 ........... {   A2 = tn*LH
 Case 2, Lx3 < LH <= Lx4 ..... {   A2 = tn*Lx3 + 0.5*(tn+tx)*(LH-Lx3),
                                   tx = tn + (tn2-tn)*(LH-Lx3)/(Lx4-Lx3)
 Case 3, LH > Lx4 ............ {   A2 = tn*Lx3 + 0.5*(tn+tn2)*(Lx4-Lx3)
                                        + tn2*(LH-Lx4)
 Wall tn within LH .............. {
 Taper within LH ................ {
 Wall tn2 within LH ............. {
 Area of nozzle, A2 ............. {
