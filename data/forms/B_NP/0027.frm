% VIII-2 4.5: the local primary membrane stress PL against its allowable
% Sallow = 1.5*min(S, Sn); a stress equal to its allowable is acceptable.


 STRESS CHECK (VIII-2 4.5.5.3)
 ----------------------------------------------------------------------------
 PL = max(2*sigma_avg - sigma_circ, sigma_circ)                (4.5.55)
 Local primary membrane stress, PL .... {
 Sallow = 1.5*min(S, Sn)                                       (4.5.56)
 Allowable stress, Sallow ............. {
 PL = {                  <= Sallow = {                  {
