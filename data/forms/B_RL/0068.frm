% VIII-2 4.18.10.4 step 5: omega_s = rho_s k_s beta_s delta_s (1 +
% h beta_s), omega_s* = ao^2 (rho_s^2-1)(rho_s-1)/4 - omega_s; the same for
% the channel.


 VIII-2 4.18.10.4 STEP 5  COEFFICIENTS omega
 omega_s = rho_s*k_s*beta_s*delta_s*(1 + h*beta_s)
   rho_s {          k_s {            beta_s {
   delta_s {            h {          beta_s {
   omega_s {
 omega_s* = ao^2*(rho_s^2-1)*(rho_s-1)/4 - omega_s
   ao {          rho_s {          rho_s {
   omega_s {            omega_s* {
 omega_c = rho_c*k_c*beta_c*delta_c*(1 + h*beta_c)
   rho_c {          k_c {            beta_c {
   delta_c {            h {          beta_c {
   omega_c {
 omega_c* = ao^2*[(rho_c^2+1)*(rho_c-1)/4 - (rho_s-1)/2] - omega_c
   ao {          rho_c {          rho_c {          rho_s {
   omega_c {            omega_c* {
