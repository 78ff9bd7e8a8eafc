% U-tube tubesheet integral with the channel, ASME VIII-1 UHX-12.5:
% beta_c, kc, lambda_c as for the shell with the channel values;
% delta_c of the channel cylinder (or hemispherical channel head);
% omega_c = rho_c kc beta_c delta_c (1+h beta_c); Ec of each load case.


 CHANNEL COEFFICIENTS, INTEGRAL CHANNEL (UHX-12.5)
 beta_c ..................... {
 delta_c = {

 Load case                  1           2           3           4
 Ec in {                 {           {           {           {
 kc ....................... {           {           {           {
 lambda_c ................. {           {           {           {
 1000 * delta_c ........... {           {           {           {
 omega_c .................. {           {           {           {
