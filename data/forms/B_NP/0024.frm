% VIII-2 4.5.5.1: the limits of reinforcement along the nozzle wall of a
% nozzle in a cylindrical shell, outside (LH) and inside (LI).


 LIMITS ALONG THE NOZZLE WALL (VIII-2 4.5.5.1)
 ----------------------------------------------------------------------------
 Outside projection, Lpr1 ....... {
 Inside projection, Lpr2 ........ {
 LH = min(min(1.5*t, te)+sqrt(Rn*tn), Lpr1, 8*(t+te)) + t      (4.5.14)
 Limit outside, LH .............. {
 LI = min(sqrt(Rn*tn), Lpr2, 8*(t+te))
 Limit inside, LI ............... {
