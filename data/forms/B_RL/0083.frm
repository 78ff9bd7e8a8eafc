% VIII-2 4.18.10.4 step 6: tubesheet bending stress sigma = 1.5 Fm/mu*
% (2 ao/(h - h'g))^2 Pe against its limit, with the verdict when over.


 VIII-2 4.18.10.4 STEP 6  TUBESHEET BENDING STRESS
 sigma = 1.5*Fm/mu* * (2*ao/(h - h'g))^2 * Pe
   Pe {          Fm {          mu* {          ao {
   h {          h'g {
 sigma ..... {
 Allowable, {              |sigma| {              limit {
{
