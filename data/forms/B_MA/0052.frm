% ASME VIII-1 UHX-14.5.7: Q2 = (omega_s* Ps - omega_c* Pt + gamma_b W/(2
% pi))/(1 + Phi Zm) and Q3 = Q1 + 2 Q2/(Pe ao^2).


 UHX-14.5.7 Q2 = (omega_s*Ps-omega_c*Pt+gamma_b*W/(2*pi))/(1+Phi*Zm) .. {
 Q3 = Q1 + 2*Q2/(Pe*ao^2) ............................................. {
