% The pressure-area method beside UG-37: the membrane stresses, the local
% membrane stress against Sallow and the largest pressure against P; a
% value equal to its limit is acceptable.


 Average membrane stress, P*Ap/AT ................ {
 Circumferential stress, P*R/teff ................ {
 PL = max(2*avg - circ, circ) .. {              <= Sallow {              {
 Pmax1 = Sallow/((2*Ap/AT)-R/teff) ............... {
 Pmax2 = S*(t/R) ................................. {
 Pmax = min(Pmax1, Pmax2) ........................ {
 Design pressure, P ...... {              <= Pmax                     {
