% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 11, shell integral with
% the tubesheet: sigma_m = D^2/(4 t (D + t)) P,
% sigma_b = 6 k/t^2 [beta delta P + 6 (1-nu*)/E* (Do/h)^3 (1 + h beta/2)
% (Mp + Do^2/32 |Ps-Pt|)], sigma = |sigma_m| + |sigma_b|.


 SHELL STRESSES AT THE TUBESHEET (VIII-2 4.18.7.4 step 11)

 sigma_s,m = Ds^2/(4 ts (Ds + ts)) P
   = {          ^2/(4*{          *({          + {          ))*{
   = {
 sigma_s,b = 6 ks/ts^2 [beta_s delta_s P + 6 (1-nu*)/E* (Do/h)^3
             (1 + h beta_s/2)(Mp + Do^2/32 |Ps-Pt|)]
   = 6*{              /{          ^2*[{         *{            *{
     + 6*(1-{        )/{              *({          /{          )^3
     *(1+{          *{         /2)*({              + {          ^2/32
     *{              )]
   = {
 sigma_s = |sigma_s,m| + |sigma_s,b| = {              + {
   = {
