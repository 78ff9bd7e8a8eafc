% Division 2 cone-to-cylinder junction, small end (ASME VIII-2 4.3.11):
% ratios, loads and line forces. Fields: R_S/t_S, t_C/t_S, alpha (deg); F_S,
% R_S, M_S, f_S+, f_S- (with units).



 DIVISION 2 CONE JUNCTION - SMALL END, LOADS (ASME VIII-2 4.3.11)
 ----------------------------------------------------------------

 Radius to thickness ratio ...... R_S/t_S  {
 Cone to cylinder thickness ..... t_C/t_S  {
 Cone half-apex angle, deg ........ alpha  {

 Axial force at the small end ...... F_S . {
 Small-end radius, corroded ......... R_S  {
 Bending moment at the small end ... M_S . {
 Line force, F/(2 pi R) + M/(pi R^2) . f+  {
 Line force, F/(2 pi R) - M/(pi R^2) . f-  {
