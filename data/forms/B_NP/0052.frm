% Division 2 cone-to-cylinder junctions of a reducer (ASME VIII-2 4.3.11): the
% corroded geometry. Fields: the component name (24); R_L, R_S, t_L, t_C,
% L_min, L_C (lengths with their unit); R_L/t_L, t_C/t_L, alpha (deg).



 {
 DIVISION 2 CONE JUNCTION - GEOMETRY (ASME VIII-2 4.3.11)
 --------------------------------------------------------

 Large-end radius, corroded ......... R_L  {
 Small-end radius, corroded ......... R_S  {
 Cylinder wall at the large end ..... t_L  {
 Cone wall, corroded ................ t_C  {
 Minimum cone length .............. L_min  {
 Cone length ........................ L_C  {

 Radius to thickness ratio ...... R_L/t_L  {
 Cone to cylinder thickness ..... t_C/t_L  {
 Cone half-apex angle, deg ........ alpha  {

 L_min = 2 sqrt(R_L t_C / cos alpha) + 1.4 sqrt(R_S t_C / cos alpha).
 The half-apex angle is taken not less than 10 deg.
