% Division 2 cone-to-cylinder junction, large end (ASME VIII-2 4.3.11): loads,
% line forces and the ratios of the fitted factors. Fields: F_L, R_L, M_L,
% f_L+, f_L- (with units); t_C/t_L, H_L, tan alpha.



 DIVISION 2 CONE JUNCTION - LARGE END, LOADS (ASME VIII-2 4.3.11)
 ----------------------------------------------------------------

 Axial force at the large end ...... F_L . {
 Large-end radius, corroded ......... R_L  {
 Bending moment at the large end ... M_L . {
 Line force, F/(2 pi R) + M/(pi R^2) . f+  {
 Line force, F/(2 pi R) - M/(pi R^2) . f-  {

 Cone to cylinder thickness ..... t_C/t_L  {
 H_L = sqrt(R_L/t_L) ............... H_L . {
 Tangent of half-apex angle .. tan alpha . {
