% Fixed tubesheet, ASME VIII-1 UHX-13.5.1: dimensions of the tubesheet,
% shell and channel of the reported analysis pass (corroded values are
% those the analysis used), the required thicknesses of both passes, the
% tubesheet outside diameter A and the bolt circle C.


 DIMENSIONS - FIXED TUBESHEET (ASME VIII-1 UHX-13.5.1)
 -----------------------------------------------------
 Tubesheet thickness, h .{               Tubesheet thk. given ...{
 Shell corr. allowance ..{               Channel corr. allowance {
 TS corr. allow., cs ....{               TS corr. allow., ct ....{
 Shell diameter, Ds .....{               Shell inside diam., new {
 Channel diameter, Dc ...{               Channel inside dia. new {
 Shell thickness, ts ....{               Shell thk. with c.a. ...{
 Shell dim., item 86 ....{               Band length, item 87 ...{
 Channel thickness, tc ..{               Channel thk. with c.a. .{
 h required, pass 1 .....{               h required, pass 2 .....{
 h, pass 1 ..............{               h, pass 2 ..............{
 { {
 Tubesheet outside diam. {               Bolt circle, C .........{
