% Lug support by EN 13445-3 16.10: the shell allowable, the lever arm
% and the loads on one lug F = W/n + 4 M/(n (2 (e + a + e_2) + D)).


 LUG SUPPORT - LOADS (EN 13445-3 16.10)

 Allowable stress of the shell, f ................ {
 Design temperature, T ........................... {
 Lever arm of the lug load, a .................... {
 Total vertical load, W .......................... {
 Overturning moment, M ........................... {
 Horizontal force, F_H ........................... {
 Load per lug, F ................................. {
 Horizontal force per lug, F_H/n ................. {
