% Fixed tubesheet, VIII-2 4.18.8.4 step 2, shell integral with the
% tubesheet: betas = [12(1-vs^2)]^0.25/((Ds+ts) ts)^0.5,
% ks = betas Es ts^3/(6(1-vs^2)),
% lambdas = 6 Ds ks/h^3 (1 + h betas + (h betas)^2/2),
% deltas = Ds^2/(4 Es ts) (1 - vs/2).


 SHELL COEFFICIENTS
 betas = [12(1-{       ^2)]^0.25/(({           +{          )*{
         )^0.5 = {
 ks = {          *{              *{          ^3/(6(1-{       ^2))
    = {
 lambdas = 6*{           /{          ^3*{
   *(1 + {          *{          + ({          *{          )^2/2)
    = {
 deltas = {           ^2/(4*{              *{          )*(1-{       /2)
    = {
