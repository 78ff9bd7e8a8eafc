% Local stress of the skirt under chairs on a continuous top ring, by
% the bracket rules of EN 13445-3 16.10 applied to the chair.


 LOCAL STRESS OF THE SKIRT UNDER THE CHAIRS (EN 13445-3 16.10)

 Local stress of the skirt . {                  f_Z =  {                   {
 Slenderness, lambda = L/sqrt(D e_o) ............. {
 Factor, 1/(1.2 sqrt(1 + 0.06 lambda^2)) ......... {
 Factor, 1/(0.6 sqrt(1 + 0.03 lambda^2)) ......... {
 Factor, nu_1 = min(0.08 lambda, 0.2) ............ {
 Factor, K = 3/(sqrt(1 + 9 nu_1^2) + 1) .......... {
 Safety factor ................................... {

 **** marks a stress above its allowable
