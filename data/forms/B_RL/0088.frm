% VIII-2 4.18.10.4 step 7 with Pe = 0: the axial tube stresses of the
% moment, with Q2 and ao.


 VIII-2 4.18.10.4 STEP 7  AXIAL TUBE STRESSES
 sigma_t = [(Ps*xs - Pt*xt) - 2*Q2/ao^2*Ft]/(xt - xs)
 Outermost tube (Ft,min):
   Ps {            xs {          Pt {            xt {
   Q2 {       ao {            Ft {          xt {          xs {
   sigma_t,1 {
 Inner tube (Ft,max):
   Ps {            xs {          Pt {            xt {
   Q2 {       ao {            Ft {          xt {          xs {
   sigma_t,2 {
