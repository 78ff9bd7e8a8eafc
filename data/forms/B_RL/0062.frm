% VIII-2 4.18.10.4 step 1 shell coefficients of an integral shell
% (configurations a, b, c): beta_s, k_s, lambda_s, delta_s.


 VIII-2 4.18.10.4 STEP 1  SHELL COEFFICIENTS          configuration {
 beta_s = [12*(1-nu_s^2)]^0.25/((Ds+ts)*ts)^0.5
   nu_s {        Ds {          ts {          ts {
   beta_s {            1/mm or 1/in
 k_s = beta_s*Es*ts^3/(6*(1-nu_s^2))
   beta_s {            Es {            ts {
   nu_s {        k_s {
 lambda_s = 6*Ds*k_s/h^3*(1 + h*beta_s + h^2*beta_s^2/2)
   Ds {          h {          k_s {            h {
   beta_s {            h {          beta_s {
   lambda_s {
 delta_s = Ds^2/(4*Es*ts)*(1 - nu_s/2)
   Ds {          Es {            ts {          nu_s {
   delta_s {
