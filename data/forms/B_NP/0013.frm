% VIII-2 Table 4.15.1: the angles theta, delta, alpha and beta (rad) and the
% coefficients K1, K1*, K2 and K3.


 SADDLE SUPPORTS - ASME VIII-2 4.15: COEFFICIENTS (1)
 ----------------------------------------------------------------------------
 theta .. {         delta .. {         alpha .. {         beta ... {
 K1 ..... {         K1* .... {         K2 ..... {         K3 ..... {
