% Fixed tubesheet, UHX-13.5.8 step 8: FQ of Table UHX-13.1 at the point of
% its largest absolute value, the tubesheet shear stress tau and its check
% against the limit MIN[0.8 S, 0.533 Sy]. Stresses in the stress unit of
% the calculation.


 FQ(x) at that point ........................... {
 FQ = max |FQ(x)| .............................. {
 Shear diameter: {
 tau = (1/(4 mu))(D/h) Pe ...................... {
 Shear stress, tau ............................. {
 Tubesheet allowable stress, S ................. {
 Tubesheet yield strength, Sy .................. {
 Limit MIN[0.8 S, 0.533 Sy] .................... {
{
 Check: |tau| <= limit            |tau| ........ {
 Limit ......................................... {
