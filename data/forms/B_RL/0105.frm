% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 3: the diameter ratios
% rho_s and rho_c (Ds/Do integral shell, Gs/Do gasketed; Dc/Do integral
% channel, Gc/Do gasketed) and, for the governing load case,
% Mts = Do^2/16 [(rho_s-1)(rho_s^2+1) Ps - (rho_c-1)(rho_c^2+1) Pt].


 DIAMETER RATIOS AND MOMENT Mts (VIII-2 4.18.7.4 step 3)

 rho_s = {               eq. 4.18.{   = {           /{
       = {
 rho_c = {               eq. 4.18.{   = {           /{

 Mts = Do^2/16 [(rho_s-1)(rho_s^2+1) Ps - (rho_c-1)(rho_c^2+1) Pt]
     = [({          -1)({          ^2+1)*{
       - ({          -1)({          ^2+1)*{            ]
       *{          ^2/16
     = {                     }/{
