% VIII-2 4.18.10.4 step 7 tube buckling: the factor of safety
% Fs = MAX(1.25, 3.25 - 0.25 (Zd + Q3 Zw) Xa^4), at most 2.


 VIII-2 4.18.10.4 STEP 7  BUCKLING FACTOR OF SAFETY
 Fs = 3.25 - 0.25*(Zd + Q3*Zw)*Xa^4, between 1.25 and 2.0
   Zd {              Q3 {          Zw {
   Xa {          3.25 - 0.25*(Zd + Q3*Zw)*Xa^4 = {
 Fs = {
