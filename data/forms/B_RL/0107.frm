% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 4, shell integral with the
% tubesheet: beta_s = [12(1-nu_s^2)]^0.25/((Ds+ts) ts)^0.5,
% ks = beta_s Es* ts^3/(6(1-nu_s^2)),
% lambda_s = 6 Ds ks/h^3 (1 + h beta_s + h^2 beta_s^2/2),
% delta_s = Ds^2/(4 Es* ts) (1 - nu_s/2),
% omega_s = rho_s ks beta_s delta_s (1 + h beta_s).


 SHELL COEFFICIENTS (VIII-2 4.18.7.4 step 4)

 beta_s = [12(1-{       ^2)]^0.25/(({           +{          )*{
          )^0.5 = {
 ks = {          *{              *{          ^3/(6(1-{       ^2))
    = {
 lambda_s = 6 {           *{              /{          ^3
   *(1 + {          *{          + {          ^2*{          ^2/2)
    = {
 delta_s = {           ^2/(4*{              *{          )*(1-{       /2)
    = {
 omega_s = {         *{              *{          *{
   *(1 + {          *{          ) = {
