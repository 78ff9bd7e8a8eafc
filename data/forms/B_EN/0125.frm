% Allowable load per lug without pad (EN 13445-3 16.10):
% F_max = sigma_b,all e^2 h_1/(K_13 a) min(1, b_1/h_1 + 0.5).


 LUG SUPPORT - ALLOWABLE LOAD (EN 13445-3 16.10)

 Factor, nu_1 .................................... {
 Allowable load per lug, F_max ................... {

 Load per lug, F = {                   F_max = {
