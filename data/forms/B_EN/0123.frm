% Allowable load per lug with pad (EN 13445-3 16.10):
% F_max = sigma_b,all e^2 h_2/(K_13 (a + e_2)).


 LUG SUPPORT - ALLOWABLE LOAD, WITH PAD (EN 13445-3 16.10)

 Factor, nu_1 .................................... {
 Allowable load per lug, F_max ................... {

 Load per lug, F = {                   F_max = {
