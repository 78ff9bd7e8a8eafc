% Local stresses at a nozzle in a spherical shell or formed head by WRC
% Bulletin 107: data of the shell, the nozzle and the shell material. The
% allowable local stress is k S (k = 1.5 unless given).


 {
 {
 SPHERICAL SHELL OR HEAD
 Design pressure, P ...... {             Inside diameter, Di .. {
 Design temperature ...... {             Outside diameter, Do   {
 Allowable stress, S ..... {             Wall thickness, ts ... {
 Allowable factor, k ..... {             Corrosion allowance, c {
 Allowable local, k*S .... {
 NOZZLE
 Nozzle diameter, {  ..... {             Joint efficiency, E .. {
 Attachment length, C2 ... {             Nozzle wall, tn ...... {
 Pad thickness, te ....... {             Pad diameter, Dp ..... {
 Shell material .......... {
 Stresses taken at ....... {
