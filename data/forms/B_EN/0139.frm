% Skirt junction type A (skirt lapped over a cylinder), EN 13445-3
% 16.12: the eccentric moments and the resisting moduli W_p and W_q
% from the lap term, the part term B and the skirt term Z.


 SKIRT JUNCTION TYPE A - RESISTING MODULI (EN 13445-3 16.12)
 Moments in {
 Eccentric moment, tension side, M_p = F_p (D_Z-D_B)/2 . {
 Eccentric moment, compr. side, M_q = F_q (D_Z-D_B)/2 .. {
 Terms of the moduli in {
 Tension side:
   Lap term, l^2 (D_Z - D_B + e_Z - e_B) ....... {
  B_p = {                                        = {
  Z_p = {                                        = {
   Modulus, W_p = pi/4 (lap term + B_p + Z_p) .. {
 Compression side:
   Lap term, l^2 (D_Z - D_B + e_Z - e_B) ....... {
  B_q = {                                        = {
  Z_q = {                                        = {
   Modulus, W_q = pi/4 (lap term + B_q + Z_q) .. {
