% Skirt junction type B, EN 13445-3 16.12: bending stresses of the
% skirt and the added membrane stress of the dished end from its
% factor gamma (by the end shape and e_B/D_B).


 SKIRT JUNCTION TYPE B - SKIRT AND DISHED END (EN 13445-3 16.12)

 Skirt bending stress, tension, 6 M_p k/(pi D_Z e_Z^2) ... {
 Skirt bending stress, compr., 6 M_q k/(pi D_Z e_Z^2) .... {
 Parameter of the end, y = 125 e_B/D_B ................... {
 Case {: {
 Range {
 gamma = {
 Factor of the end, gamma ............ {               equation {
 Angle function of the junction, beta .................... {
 Angle of the end type, phi (rad) ........................ {
 Added membrane stress, s_add ............................ {

 s_add = ((beta/phi) gamma - 1) D_B (P + P_add)/(4 e_B)
