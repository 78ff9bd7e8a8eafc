% Opening factor of the skirt (EN 13445-3 16.14): the loads against
% the allowables reduced for the access opening; it must not exceed 1.


 SKIRT OPENING FACTOR (EN 13445-3 16.14)

 Area ratio, r_A = min(1, A/(pi D_Z e_o)) ........ {
 Modulus ratio, r_Z = min(1, 4 Z/(pi D_Z^2 e_o)) . {
 Opening factor, W/(F_a r_A) + (|M| + |y_c| W)/(M_a r_Z) . {
 {

 The opening factor must not exceed 1.
