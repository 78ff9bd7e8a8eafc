% Skirt support: axial stresses of the skirt itself (EN 13445-3 16.12)
% against the skirt allowable f_Z.


 SKIRT SUPPORT - AXIAL STRESSES OF THE SKIRT (EN 13445-3 16.12)

 Skirt stress, tension, s_Zp = F_p/(pi D_Z e_Z) ........ {
 Skirt stress, compr., s_Zq = F_q/(pi D_Z e_Z) ......... {
 |s_Zp| .................... {                  f_Z =  {                   {
 |s_Zq| .................... {                  f_Z =  {                   {
 Thickness needed, tension side, e_m3p = |F_p|/(pi D_Z)/f_Z  {
 Thickness needed, compr. side, e_m3q = |F_q|/(pi D_Z)/f_Z . {

 **** marks a stress above its allowable
