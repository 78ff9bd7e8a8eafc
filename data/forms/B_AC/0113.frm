% U-tube bundle: the thinning of the tube wall in the U-bend (UG-79, TEMA
% RCB-2.31: t0 = tr (1 + do/(4 R)) for the outer wall of the bend) against
% the straight-tube required thicknesses, corrosion allowance removed.


 U-BEND OF THE TUBE BUNDLE (UG-79, TEMA RCB-2.31)
 Tube wall required before bending, t0 ......... {
 Required tube thickness, larger of the two .... {
 Tube outside diameter, do ..................... {
 Tube corrosion allowance, c ................... {
 Required for internal pressure, UG-31 ......... {
 Required for external pressure, UG-28 ......... {
 (both with the tube's under-tolerance, less c)
 Minimum bend radius, R ........................ {
