% VIII-2 4.15.3.6: the circumferential compression of the ring section,
% sigma6 = -k*K5*Q/A, against S, and the ring stresses at the shell and at
% the rim, sigma = -K7*Q/A +/- K6*Q*Rm*c/I, against 1.25 S and 1.25 Sr.


 SADDLE SUPPORTS - ASME VIII-2 4.15: STIFFENING RING STRESSES
 ----------------------------------------------------------------------------
 Stresses in {
                          Saddle 1        Saddle 2        Allowable
 sigma6 = -k*K5*Q/A ..... {               {               {
 At the shell (1.25 S) .. {               {               {
 At the rim (1.25 Sr) ... {               {               {
