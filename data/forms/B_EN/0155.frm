% Anchor bolt preload and tightening torque: preload 0.5 f_B A_s,
% torque 0.2 F_0 d, and the design bolt and ring forces.


 ANCHOR BOLTS - PRELOAD AND TIGHTENING TORQUE

 Preload factor .................................. {
 Torque factor ................................... {
 Allowable bolt stress, f_B ...................... {
 Stress diameter, d_s = d - thread allowance ..... {
 Preload per bolt, F_0 = 0.5 f_B A_s ............. {
 Tightening torque, T = 0.2 F_0 d ................ {
 Stress area, A_s = pi/4 d_s^2 ................... {
 Design bolt force, max(F_0, F_B) ................ {
 Design ring force, max(n F_0, F_R) .............. {
