% The interaction rules without hoop compression (VIII-2 4.4.12.3). No fields.



 INTERACTION WITHOUT HOOP COMPRESSION (ASME VIII-2 4.4.12.3)
 ----------------------------------------------------------
 lambda_c <= 0.15: (fa/(Kv Fxa))^1.7 + fb/(Kv Fba) <= 1 (R4);
 0.15 < lambda_c <= 1.2, RB = fa/(Kv Fca) >= 0.2:
   RB + (8/9) Delta fb/(Kv Fba) <= 1 (R5);
   else fa/(2 Kv Fca) + Delta fb/(Kv Fba) <= 1 (R6).
