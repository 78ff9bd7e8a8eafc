% Dimensions of the skirt base ring and of the bolt layout.


 BASE RING DIMENSIONS

 Bearing width of the base ring, b_r ............. {
 Outer overhang beyond the skirt, b_o ............ {
 Radial distance of the bolt circle, b_g ......... {
 Span 1 (chair width) ............................ {
 Inner projection of the ring, h_c ............... {
 Span 2 (gusset spacing) ......................... {
 Span 3 (between chairs) ......................... {
 Bolt pitch, pi d_B/n ............................ {
 Gusset height, h_g .............................. {
