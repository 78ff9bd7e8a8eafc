% U-tube tubesheet integral with the shell, ASME VIII-1 UHX-12.5:
% beta_s = [12(1-nu_s^2)]^0.25/((Ds+ts) ts)^0.5,
% ks = beta_s Es ts^3/(6(1-nu_s^2)), lambda_s = 6 Ds ks (1+h beta_s+h^2
% beta_s^2/2)/h^3, delta_s = Ds^2/(4 Es ts)(1-nu_s/2),
% omega_s = rho_s ks beta_s delta_s (1+h beta_s); Es of each load case.


 SHELL COEFFICIENTS, INTEGRAL SHELL (UHX-12.5)
 beta_s ..................... {

 Load case                  1           2           3           4
 Es in {                 {           {           {           {
 ks ....................... {           {           {           {
 lambda_s ................. {           {           {           {
 1000 * delta_s ........... {           {           {           {
 omega_s .................. {           {           {           {
