% Skirt support: loads and axial forces at the junction (EN 13445-3
% 16.12); F_p on the tension side, F_q on the compression side of the
% overturning moment M. The skirt carries the whole vessel, W = W_E + W_C.


 SKIRT SUPPORT - LOADS AND AXIAL FORCES (EN 13445-3 16.12)

 Weight above the junction, W_A = W_E - W_B ...... {
 Overturning moment, M ........................... {
 Axial force, tension side, F_p = 4M/D_Z - W ..... {
 Axial force, compression side, F_q = -W - 4M/D_Z  {
 Axial stress of the part, tension side, s_p ..... {
 Axial stress of the part, compression side, s_q . {

 W = W_E + W_C; s = (F + W_B + W_C)/(pi D_B e_B) + P D_B/(4 e_B)
