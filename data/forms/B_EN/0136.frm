% Skirt support: axial stresses of the part carrying the skirt against
% its allowable f (EN 13445-3 16.12), and the thicknesses they need.


 SKIRT SUPPORT - AXIAL STRESSES OF THE PART (EN 13445-3 16.12)

 |s_p| tension side ........ {                  f =    {                   {
 |s_q| compression side .... {                  f =    {                   {

 Thickness needed, tension side, e_m1p ........... {
 Thickness needed, compression side, e_m1q ....... {

 e_m1 = ((F + W_B + W_C)/(pi D_B) + D_B P/4)/f
 **** marks a stress above its allowable
