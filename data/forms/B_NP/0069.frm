% Division 2 toriconical knuckle at the large end of a cone (ASME VIII-2
% 4.3.12): the knuckle geometry, corroded. Fields: the component name (24),
% t, t_L, r_k, 3t (lengths with their unit), r_k0/R_L0, alpha (deg).


 {
 DIVISION 2 CONE JUNCTION - TORICONICAL KNUCKLE (ASME VIII-2 4.3.12)
 -------------------------------------------------------------------

 Knuckle wall thickness, corroded ............. t   {
 Cylinder wall thickness, corroded, large end . t_L {
 Knuckle radius, corroded ..................... r_k {
 Three knuckle thicknesses .................... 3t  {

 Knuckle radius to large-end radius, uncorroded,
   r_k0 / R_L0 .................................... {
 Cone half-apex angle, deg .................. alpha {

 The half-apex angle is taken not less than 10 deg.
