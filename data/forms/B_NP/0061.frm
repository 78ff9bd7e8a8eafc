% Division 2 cone-to-cylinder junction, small end (ASME VIII-2 4.3.11): the
% ratios of the fitted factors. Fields: t_C/t_S, H_S, tan alpha.



 DIVISION 2 CONE JUNCTION - SMALL-END RATIOS (ASME VIII-2 4.3.11)
 ----------------------------------------------------------------

 Cone to cylinder thickness ..... t_C/t_S  {
 H_S = sqrt(R_S/t_S) ............... H_S . {
 Tangent of half-apex angle .. tan alpha . {
