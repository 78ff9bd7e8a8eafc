% Anchor bolt stress and the bearing pressure on the concrete
% foundation against their allowables, and the bearing width needed.


 ANCHOR BOLT STRESS AND CONCRETE BEARING

 Bolt stress, s_B .......... {                  f_B =  {                   {
 Concrete pressure, p ...... {                  p_c =  {                   {
 Concrete class .................................. {
 Bearing width needed, F_Rd/(pi D_m p_c) ......... {
 Bearing width of the base ring, b_r ............. {                       {

 **** marks a value above its allowable or a width below the width needed
