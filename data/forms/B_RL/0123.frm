% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 11, channel integral with
% the tubesheet (shell gasketed): sigma_m = D^2/(4 t (D + t)) P,
% sigma_b = 6 k/t^2 [beta delta P + 6 (1-nu*)/E* (Do/h)^3 (1 + h beta/2)
% (Mp + Do^2/32 |Ps-Pt|)], sigma = |sigma_m| + |sigma_b|.


 CHANNEL STRESSES AT THE TUBESHEET (VIII-2 4.18.7.4 step 11)

 sigma_c,m = Dc^2/(4 tc (Dc + tc)) P
   = {          ^2/(4*{          *({          + {          ))*{
   = {
 sigma_c,b = 6 kc/tc^2 [beta_c delta_c P + 6 (1-nu*)/E* (Do/h)^3
             (1 + h beta_c/2)(Mp + Do^2/32 |Ps-Pt|)]
   = 6*{              /{          ^2*[{         *{            *{
     + 6*(1-{        )/{              *({          /{          )^3
     *(1+{          *{         /2)*({              + {          ^2/32
     *{              )]
   = {
 sigma_c = |sigma_c,m| + |sigma_c,b| = {              + {
   = {
