% VIII-2 4.18.10.4 step 7: the tube-to-tubesheet joint load W_t =
% sigma_t,max pi (dt - tt) tt against the allowable joint load Lmax.


 VIII-2 4.18.10.4 STEP 7  TUBE-TO-TUBESHEET JOINT LOAD
 W_t = sigma_t,max*pi*(dt - tt)*tt
   sigma_t,max {            dt {          tt {          tt {
 W_t ..... {
 Joint allowable, Lmax ............... {              user {
 Joint loads L1 {              L2 {              L3 {
 W_t {              <= Lmax {
