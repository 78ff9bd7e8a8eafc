% Fixed tubesheet, VIII-2 4.18.8.4 step 2, channel integral with the
% tubesheet (configuration a): betac, kc, lambdac as for the shell;
% deltac = Dc^2/(4 Ec tc)(1 - vc/2) (eq. 74), or with a hemispherical
% head Dc^2/(8 Ec tc)(1 - vc) (eq. 75): the factor f below is 1 or 2.


 CHANNEL COEFFICIENTS
 betac = [12(1-{       ^2)]^0.25/(({           +{          )*{
         )^0.5 = {
 kc = {          *{              *{          ^3/(6(1-{       ^2))
    = {
 lambdac = 6*{           /{          ^3*{
   *(1 + {          *{          + ({          *{          )^2/2)
    = {
 deltac = f Dc^2/(4 Ec tc) (1 - f vc/2), f = {       (eq. 4.18.{
    = {           ^2/(4*{              *{          )*(1-{       *{
      /2) = {
