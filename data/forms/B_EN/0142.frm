% Skirt junction type C (skirt in line with the shell), EN 13445-3
% 16.12: eccentric moments and the bending stresses of shell and skirt.


 SKIRT JUNCTION TYPE C - BENDING STRESSES (EN 13445-3 16.12)
 Moments in {
 Eccentric moment, tension side, M_p = F_p (D_Z-D_B)/2 . {
 Eccentric moment, compr. side, M_q = F_q (D_Z-D_B)/2 .. {
 Bending stress of the shell, tension, 3 M_p/(pi D_B e_B^2)  {
 Bending stress of the shell, compr., 3 M_q/(pi D_B e_B^2) . {
 Bending stress of the skirt, tension, 6 M_p/(pi D_Z e_Z^2)  {
 Bending stress of the skirt, compr., 6 M_q/(pi D_Z e_Z^2) . {
