% Lug or leg supports: the local shell stress at a support, the base plate
% depths required with the further coefficients of the configuration and
% the gusset thicknesses required by the three gusset criteria and by the
% height rule (one sixteenth of the support height).


 LUG AND LEG SUPPORTS - REQUIRED SIZES
 ----------------------------------------------------------------------------
 Local shell stress at the support ............. {
 Base plate depth required, coefficient 2 ...... {
 Base plate depth required, coefficient 3 ...... {
 Base plate depth required, coefficient 4 ...... {
 Base plate depth required, coefficient 5 ...... {
 Gusset thickness required, criterion 1 ........ {
 Gusset thickness required, criterion 2 ........ {
 Gusset thickness required, criterion 3 ........ {
 Gusset thickness required, height / 16 ........ {
