% Fixed tubesheet, VIII-2 4.18.8.4 step 5: omegas = rhos ks betas deltas
% (1 + h betas), omegas* = ao^2 (rhos^2 - 1)(rhos - 1)/4 - omegas,
% omegac = rhoc kc betac deltac (1 + h betac),
% omegac* = ao^2 [(rhoc^2 + 1)(rhoc - 1)/4 - (rhos - 1)/2] - omegac.


 omegas = rhos ks betas deltas (1 + h betas)
   = {          *{              *{          *{
     *(1 + {          *{          ) = {
 omegas* = ao^2 (rhos^2 - 1)(rhos - 1)/4 - omegas
   = {          ^2*({          ^2 - 1)*({          - 1)/4
     - {             = {
 omegac = rhoc kc betac deltac (1 + h betac)
   = {          *{              *{          *{
     *(1 + {          *{          ) = {
 omegac* = ao^2 [(rhoc^2 + 1)(rhoc - 1)/4 - (rhos - 1)/2] - omegac
   = {          ^2*[({          ^2 + 1)*({          - 1)/4
     - ({          - 1)/2] - {             = {
