% Skirt section through its access opening: the opening of width b cut
% out of the skirt of mean diameter D_Z, the frame around it, the
% neutral axis, moment of inertia and section modulus of the cut
% section (EN 13445-3 16.12).


 SKIRT SECTION AT THE ACCESS OPENING (EN 13445-3 16.12)
 Width of the opening, b ......................... {
 Thickness of the frame, t_f ..................... {
 Length of the frame, h_f ........................ {
 Half frame length, h_f/2 ........................ {
 Skirt mean diameter, D_Z ........................ {
 Skirt thickness at the opening, e_o ............. {
 Half angle of the opening, theta = asin(b/D_Z) (rad)  {
 Area of the frame, A_f = 2 t_f h_f .............. {
 Area of the skirt, (pi - theta) D_Z e_o ......... {
 Area of the cut section, A ...................... {
 Centroid distance of the frame, y_f ............. {
 Shift of the neutral axis, y_c .................. {
 Fibre distance, c1 .............................. {
 Fibre distance, c2 .............................. {
 Largest fibre distance, c ....................... {
 Moment of inertia of the cut section, I ......... {
 Section modulus, Z = I/c ........................ {
