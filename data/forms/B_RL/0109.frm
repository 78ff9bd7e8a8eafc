% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 4, channel integral with the
% tubesheet: beta_c = [12(1-nu_c^2)]^0.25/((Dc+tc) tc)^0.5,
% kc = beta_c Ec* tc^3/(6(1-nu_c^2)),
% lambda_c = 6 Dc kc/h^3 (1 + h beta_c + h^2 beta_c^2/2),
% delta_c = Dc^2/(4 Ec* tc) (1 - nu_c/2) for a cylinder, the factor 2 for
% a hemispherical head, omega_c = rho_c kc beta_c delta_c (1 + h beta_c).


 CHANNEL COEFFICIENTS (VIII-2 4.18.7.4 step 4)

 beta_c = [12(1-{       ^2)]^0.25/(({           +{          )*{
          )^0.5 = {
 kc = {          *{              *{          ^3/(6(1-{       ^2))
    = {
 lambda_c = 6 {           *{              /{          ^3
   *(1 + {          *{          + {          ^2*{          ^2/2)
    = {
 Channel shape factor, a ...... {          eq. 4.18.{
 delta_c = Dc^2/(4 Ec* tc) (1-nu_c/2), cylinder (a = 1),
         = Dc^2/(4 Ec* tc) (1-nu_c)/2, hemispherical head (a = 2)
 Dc = {          Ec* = {             tc = {          a = {     nu_c = {
 delta_c = {
 omega_c = {         *{              *{          *{
   *(1 + {          *{          ) = {
