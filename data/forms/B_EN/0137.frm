% Skirt support: axial stress of the part from weight and pressure alone
% (EN 13445-3 16.12) against its allowable f.


 SKIRT SUPPORT - STRESS FROM WEIGHT AND PRESSURE (EN 13445-3 16.12)

 Axial stress, s_w = (W_B+W_C)/(pi D_B e_B) + P D_B/(4 e_B) .. {
 |s_w| ..................... {                  f =    {                   {
 Thickness needed, e_m2 = ((W_B+W_C)/(pi D_B) + D_B P/4)/f ... {

 **** marks a stress above its allowable
