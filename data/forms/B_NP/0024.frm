% VIII-2 4.5.5.1: the limits of reinforcement along the nozzle wall of a
% nozzle in a cylindrical shell, outside (LH) and inside (LI), with the
% three terms of which each is the least.


 LIMITS ALONG THE NOZZLE WALL (VIII-2 4.5.5.1)
 ----------------------------------------------------------------------------
 Outside projection, Lpr1 ................... {
 Inside projection, Lpr2 .................... {
 LH1 = min(1.5*t, te) + sqrt(Rn*tn) ......... {
 LH2 = Lpr1 ................................. {
 LH3 = 8*(t+te) ............................. {
 LH = min(LH1, LH2, LH3) + t  (4.5.14) ...... {
 LI1 = sqrt(Rn*tn) .......................... {
 LI2 = Lpr2 ................................. {
 LI3 = 8*(t+te) ............................. {
 LI = min(LI1, LI2, LI3) .................... {
