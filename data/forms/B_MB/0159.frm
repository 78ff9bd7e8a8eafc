% U-tube tubesheet integral with a conical channel (front head of type 25
% without a channel cylinder), ASME VIII-1 UHX-12.5: beta_c, kc,
% lambda_c, delta_c and omega_c of the cone at the tubesheet.


 CHANNEL COEFFICIENTS, INTEGRAL CONICAL CHANNEL (UHX-12.5)
 beta_c ..................... {

 Load case                  1           2           3           4
 Ec in {                 {           {           {           {
 kc ....................... {           {           {           {
 lambda_c ................. {           {           {           {
 1000 * delta_c ........... {           {           {           {
 omega_c .................. {           {           {           {
