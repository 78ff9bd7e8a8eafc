% VIII-2 4.18.10.4 step 6: the channel pressure of the differential
% expansion P*c from kc, Ec, ac and the expansion of channel and tubesheet.


 VIII-2 4.18.10.4 STEP 6  CHANNEL EXPANSION PRESSURE P*c
 P*c from kc, Ec, ac and the expansion of channel and tubesheet
   Ec {            tc {          ac {
   alpha_c,m x 1E6 {          T'c,m {          Ta {
   alpha' x 1E6 {             T'* {            Ta {
 P*c = {
