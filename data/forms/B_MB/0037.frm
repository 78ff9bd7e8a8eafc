% Lug or leg supports: the local shell stress at a support, the base plate
% depth (lug height) that the local shell stress asks with the shell
% coefficient K of each lug arrangement (type 1: no wear plate, two
% supports or fewer; 2: wear plate, two or fewer; 3: no wear plate, more
% than two; 4: wear plate, more than two), the gusset thicknesses required by
% the three gusset criteria and by the height rule (one sixteenth of the
% support height), and the verdict: the depth against that of the
% support's own type, the gussets against the largest requirement.


 LUG AND LEG SUPPORTS - REQUIRED SIZES
 ----------------------------------------------------------------------------
 Local shell stress at the support ............. {
 Depth required, K of type 1 (no pad, n <= 2) .. {
 Depth required, K of type 2 (pad, n <= 2) ..... {
 Depth required, K of type 3 (no pad, n > 2) ... {
 Depth required, K of type 4 (pad, n > 2) ...... {
 Gusset thickness required, criterion 1 ........ {
 Gusset thickness required, criterion 2 ........ {
 Gusset thickness required, criterion 3 ........ {
 Gusset thickness required, height / 16 ........ {
 Verdict, depth (own type) and gussets ......... {
