% Shear with hoop compression and the interaction rules (VIII-2
% 4.4.12.2(d), 4.4.12.3). No fields.



 SHEAR WITH HOOP COMPRESSION AND INTERACTION (ASME VIII-2 4.4.12)
 ---------------------------------------------------------------
 C5 = fv/fh; Fvha = sqrt((Fva^2/(2 C5 Fha))^2 + Fva^2) - Fva^2/(2 C5 Fha);
 Fhva = Fvha/C5; Kv = 1 - (fv/Fva)^2.
 lambda_c <= 0.15: (fa/(Kv Fxha))^1.7 + fb/(Kv Fbha) <= 1 (R1);
 0.15 < lambda_c <= 1.2, fa/(Kv Fxha) >= 0.2:
   fa/(Kv Fxha) + (8/9) Delta fb/(Kv Fbha) <= 1 (R2);
   else fa/(2 Kv Fxha) + Delta fb/(Kv Fbha) <= 1 (R3).
