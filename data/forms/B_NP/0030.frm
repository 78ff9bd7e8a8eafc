% VIII-2 4.5: the maximum allowable pressure of the opening Pmax against the
% design pressure P; a pressure equal to Pmax is acceptable.


 MAXIMUM ALLOWABLE PRESSURE (VIII-2 4.5.5.4)
 Ap = fN/P + fS/P + fY/P, pressure area ...... {               (4.5.62)
 Pmax1 = Sallow/(2*Ap/AT - Rxs/teff) ......... {               (4.5.59)
 Pmax2 = S*(t/Rxs) ........................... {               (4.5.60)
   (a formed head: Pmax1 with Rxs/(2*teff), Pmax2 = 2*S*(t/Rxs))
 Pmax = min(Pmax1, Pmax2) .................... {               (4.5.61)
 P = {                  <= Pmax = {                  {
