% Fixed tubesheet, ASME VIII-1 UHX-13.5.1, both analysis passes: the
% tubesheet thickness and allowances, then the shell and channel values
% of the reported pass, the outside diameter A and the bolt circle C.


 DIMENSIONS - FIXED TUBESHEET (ASME VIII-1 UHX-13.5.1)
 -----------------------------------------------------
 Tubesheet thickness, h .{               Tubesheet thk. given ...{
 Shell corr. allowance ..{               Channel corr. allowance {
 TS corr. allow., cs ....{               TS corr. allow., ct ....{
 {
 Shell diameter, Ds .....{               Channel diameter, Dc ...{
 Shell thickness ........{               Channel thickness, tc ..{
 Shell thickness raised .{               Outside diameter, A ....{
 Bolt circle, C .........{
