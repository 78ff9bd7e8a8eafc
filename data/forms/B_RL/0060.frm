% VIII-2 4.18.10.4 step 1: the plate ratios xs = 1 - Nt (dt/(2 ao))^2 and
% xt = 1 - Nt ((dt - 2 tt)/(2 ao))^2.


 VIII-2 4.18.10.4 STEP 1  TUBE-BUNDLE RATIOS
 xs = 1 - Nt*(dt/(2*ao))^2
   Nt {          dt {          ao {          xs {
 xt = 1 - Nt*((dt - 2*tt)/(2*ao))^2
   Nt {          dt {          tt {          ao {
   xt {
