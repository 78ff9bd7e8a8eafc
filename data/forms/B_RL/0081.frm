% VIII-2 4.18.10.4 step 6 with Pe = 0: the bending stress of the
% moment alone, sigma = 6 Q2/(mu* (h - h'g)^2), against its limit.


 VIII-2 4.18.10.4 STEP 6  TUBESHEET BENDING STRESS (Pe = 0)
 sigma = 6*Q2/(mu*(h - h'g)^2)
   Q2 {          mu* {          h {          h'g {
 sigma ..... {
 Allowable, {              |sigma| {              limit {
{
