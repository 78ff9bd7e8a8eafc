% The neck check that stands in for the area replacement of an opening (two
% dimensionless indices of neck and shell): geometry, temperatures and the
% materials' yield and tensile strengths.


 NECK CHECK IN PLACE OF AREA REPLACEMENT
 ----------------------------------------------------------------------------
 Nozzle {                       Sketch (Fig. UW-16.1) {
 Shell outside diameter, Do ..... {                Nozzle outside, do .. {
 Shell wall, T' ................. {                Nozzle wall, tn ..... {
 Shell mean diameter, Dm ........ {                dm = do - tn ........ {
 Required shell thickness, tr ... {
 r = tn/T' ...................... {                lambda = rho*sqrt(Dm/T') {
 c1 ............................. {                c2 .................. {
 Design temperature ............. {
 Time-dependent limit, shell .... {                nozzle .............. {
 Yield strength, shell .......... {                nozzle .............. {
 Tensile strength, shell ........ {                nozzle .............. {
