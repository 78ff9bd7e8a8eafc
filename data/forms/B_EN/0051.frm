% Lug (bracket) support by EN 13445-3 16.10: the shell, the lug and its
% reinforcing pad, and the limits of the rule for the pad.


 LUG SUPPORT - GEOMETRY (EN 13445-3 16.10)

 Shell diameter, D ............................... {
 Shell value, s_2 ................................ {
 Shell diameter of the check, D .................. {
 Shell analysis thickness, e ..................... {
 Lug width, b_1 = t_g + g ........................ {
 Lug height, h_1 ................................. {
 Gusset thickness, t_g ........................... {
 Pad width, b_3 .................................. {
 Pad thickness, e_2 .............................. {
 Pad length, b_2 ................................. {
 Number of lugs, n ............................... {
 Lug height with the pad, h_2 .................... {
 Ratio, s_2/D .................................... {
 Ratio, b_1/h_1 .................................. {
 Limits of the rule for the pad, lengths in {
 Pad thickness, e_2 .. {                 compared with s_2 .... {
 Height with pad, h_2  {                 1.5 h_1 = ............ {
 Pad length, b_2 ..... {                 0.6 h_2 = ............ {
