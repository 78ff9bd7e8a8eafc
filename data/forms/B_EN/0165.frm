% Local stress of the skirt under separate chairs (base type 3), by
% the bracket rules of EN 13445-3 16.10 applied to the chair.


 LOCAL STRESS OF THE SKIRT UNDER THE CHAIRS (EN 13445-3 16.10)

 Local stress of the skirt . {                  f_Z =  {                   {
 Slenderness, lambda = L/sqrt(D e_o) ............. {
 Factor, 1/(1.2 sqrt(1 + 0.6 lambda^2)) .......... {
 Factor, nu_1 = min(0.08 lambda, 0.3) ............ {
 Factor, nu_2 = n F_B/(1.25 pi f_Z D e_o) ........ {
 Factor, K_1 ..................................... {
 Safety factor ................................... {

 **** marks a stress above its allowable
