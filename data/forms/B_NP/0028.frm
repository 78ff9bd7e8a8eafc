% VIII-2 4.5: the forces and the stresses of the opening at the external
% pressure P2.


 EXTERNAL PRESSURE (VIII-2 4.5)
 ----------------------------------------------------------------------------
 External pressure, P2 ........... {
 PL = max(2*sigma_avg - sigma_circ, sigma_circ)                (4.5.55)
 Local membrane stress, PL ....... {
