% VIII-2 4.18.10.4 step 4: K = A/Do, F = (1-nu*)/E* (lambda_s + lambda_c
% + E ln K), Phi = (1+nu*) F and Q1 = (rho_s - 1 - Phi Zv)/(1 + Phi Zm).


 VIII-2 4.18.10.4 STEP 4  DIAMETER RATIO AND COEFFICIENTS F, Phi, Q1
 K = A/Do ..... {          /{          = {
 F = (1-nu*)/E*(lambda_s + lambda_c + E*ln(K))
   nu* {          E* {            lambda_s {
   lambda_c {            E {            K {          F {
 Phi = (1+nu*)*F
   nu* {          F {          Phi {
 Q1 = (rho_s - 1 - Phi*Zv)/(1 + Phi*Zm)
   rho_s {          Phi {          Zv {          Phi {
   Zm {          Q1 {
