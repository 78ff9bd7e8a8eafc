% VIII-2 4.5.10.1: the limits of reinforcement along the nozzle wall of a
% nozzle in a hemispherical head.


 LIMITS ALONG THE NOZZLE WALL (VIII-2 4.5.10.1)
 ----------------------------------------------------------------------------
 Inside diameter of head, Di .... {
 Offset from head axis .......... {
 Cn = min(((t+te)/tn)**0.35, 1) ........... {
 LH = min(t+te+Cn*sqrt(Rn*tn), Lpr1+t)                         (4.5.102)
 Limit outside, LH .............. {
 LI = min(Cn*sqrt(Rn*tn), Lpr2)
 Limit inside, LI ............... {
