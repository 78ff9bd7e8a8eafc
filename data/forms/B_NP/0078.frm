% Axial compression with hoop compression (VIII-2 4.4.12.2(b)). Field: C1.



 AXIAL COMPRESSION WITH HOOP COMPRESSION (ASME VIII-2 4.4.12.2(b))
 -----------------------------------------------------------------
 C1 = (Fxa + Fha) FS/Sy - 1 ............ C1  {

 lambda_c <= 0.15: fx = fa + fq, C2 = fx/fh;
 0.15 < lambda_c <= 1.2: fx = fa, C2 = fa/fh, Fxha not above (1 - fq/Sy) Fca;
 Fxha = (1/Fxa^2 - C1/(C2 Fxa Fha) + 1/(C2^2 Fha^2))^-0.5, Fhxa = Fxha/C2.
