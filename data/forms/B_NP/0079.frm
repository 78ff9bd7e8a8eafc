% Bending with hoop compression (VIII-2 4.4.12.2(c)): the rules. No fields.



 BENDING WITH HOOP COMPRESSION (ASME VIII-2 4.4.12.2(c))
 -------------------------------------------------------
 C4 = (fb/fh)(Fha/Fba); nh = 5 - 4 Fha FS/Sy;
 C3 solves C3^(2 nh) - 1 + C3^2 C4 (C4 + 0.6) = 0 (0 < C3 < 1);
 Fbha = C3 C4 Fba; Fhba = Fbha fh/fb.
