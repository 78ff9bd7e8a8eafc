% Local check of the shell under a lug without pad (EN 13445-3
% 16.10): K_13 = 1/sqrt(0.36 + 0.40 lambda + 0.02 lambda^2), nu_1
% limited to 0.30.


 LUG SUPPORT - SHELL UNDER THE LUG (EN 13445-3 16.10)

 Slenderness, lambda = h/sqrt(D e) ............... {
 Factor, K_13 .................................... {
 Factor, nu_1 = min(0.08 lambda, limit) .......... {
 Membrane stress, sigma_m = P D/(2 e) ............ {
 Factor, nu_2 = sigma_m/(1.25 f) ................. {
 Factor, K_1 ..................................... {
 Allowable bending stress, 1.25 K_1 f ............ {
