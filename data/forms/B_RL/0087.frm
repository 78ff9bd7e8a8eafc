% VIII-2 4.18.10.4 step 7: axial tube stresses sigma_t,1 and sigma_t,2
% from Ps, Pt, Pe and Ft,min, Ft,max.


 VIII-2 4.18.10.4 STEP 7  AXIAL TUBE STRESSES
 sigma_t = [(Ps*xs - Pt*xt) - Pe*Ft]/(xt - xs)
 Outermost tube (Ft,min):
   Ps {            xs {          Pt {            xt {
   Pe {            Ft {          xt {          xs {
   sigma_t,1 {
 Inner tube (Ft,max):
   Ps {            xs {          Pt {            xt {
   Pe {            Ft {          xt {          xs {
   sigma_t,2 {
