% VIII-2 4.18.10.4 step 6: the shell pressure of the differential
% expansion P*s = Es ts/as (alpha_s,m (T's,m - Ta) - alpha'*(T'* - Ta)) x ...


 VIII-2 4.18.10.4 STEP 6  SHELL EXPANSION PRESSURE P*s
 P*s from ks, Es, as and the expansion of shell and tubesheet
   Es {            ts {          as {
   alpha_s,m x 1E6 {          T's,m {          Ta {
   alpha' x 1E6 {             T'* {            Ta {
 P*s = {
