% VIII-2 4.5: the maximum allowable external pressure of the opening against
% the external pressure P2; equal is acceptable.


 MAXIMUM ALLOWABLE EXTERNAL PRESSURE (VIII-2 4.5)
 ----------------------------------------------------------------------------
 Pmax1 = Sa/(2*Ap/AT - Rxs/teff) ............. {               (4.5.59)
 Pmax2 = S*(t/Rxs) ........................... {               (4.5.60)
 Pmax = min(Pmax1, Pmax2) .................... {               (4.5.61)
 P2 = {                  <= Pmax = {                  {
