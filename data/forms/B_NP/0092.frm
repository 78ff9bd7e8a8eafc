% VIII-2 4.5.10.1: the limits of reinforcement along the nozzle wall of a
% nozzle in an ellipsoidal or torispherical head.


 LIMITS ALONG THE NOZZLE WALL (VIII-2 4.5.10.1)
 ----------------------------------------------------------------------------
 Inside diameter of head, Di .... {
 Offset from head axis .......... {
 Outer edge from axis, Xo ....... {
 Angle of head surface .......... {
 Cn = min(((t+te)/tn)**0.35, 1) ........... {
 Fp = Cn, or min(Cn, Cp) when Xo > 0.35*Di . {                 (4.5.105)
 Cp = exp((0.35*Di-Xo)/(16*t)) ellipsoidal, exp((0.35*Di-Xo)/(8*t))
      torispherical                                            (4.5.108)
 LH = min(t+te+Fp*sqrt(Rn*tn), Lpr1+t)                         (4.5.102)
 Limit outside, LH .............. {
 LI = min(Fp*sqrt(Rn*tn), Lpr2)
 Limit inside, LI ............... {
