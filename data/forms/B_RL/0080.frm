% VIII-2 4.18.10.4 step 6: Q2 = (omega_s* Ps - omega_c* Pt + gamma_b W/
% (2 pi))/(1 + Phi Zm), Q3 = Q1 + 2 Q2/(Pe ao^2) and Fm of Table 4.18.5.


 VIII-2 4.18.10.4 STEP 6  MOMENT COEFFICIENTS Q2, Q3, Fm
 Q2 = (omega_s*Ps - omega_c*Pt + gamma_b*W/(2*pi))/(1 + Phi*Zm)
   omega_s* {            Ps {            omega_c* {
   Pt {            gamma_b {            W {
   Phi {          Zm {
 Q2 = {
