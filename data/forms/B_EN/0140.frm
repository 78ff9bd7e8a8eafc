% Skirt junction type B (skirt on the knuckle of a dished end), EN
% 13445-3 16.12: lever arm, moments and the bending stresses of the end.


 SKIRT JUNCTION TYPE B - BENDING OF THE DISHED END (EN 13445-3 16.12)

 Lever arm, a = 0.5 sqrt((2 e_B c + e_Z) e_Z + e_B^2) .. {
 Factor, c = 1 - (e_Z+D_B-D_Z+e_B)/(2 (e_B+r)) ......... {
 Moments in {
 Eccentric moment, tension side, M_p = F_p a ........... {
 Eccentric moment, compression side, M_q = F_q a ....... {
 Factor, k = 0.63 - 0.057 (e_B/e_Z)^2 .................. {
 Bending stress of the end, tension, 6 M_p k/(pi D_B e_B^2)  {
 Bending stress of the end, compr., 6 M_q k/(pi D_B e_B^2) . {
