% Base plate of separate chairs (base type 4): thickness needed from
% the bearing pressure and the bending stress 3 p b_o^2 K_a^2/t^2.


 CHAIRS - BASE PLATE

 Chair type ...................................... {
 Base plate thickness needed, sqrt(3p/f) b_o K_a ..... {
 Base plate thickness, t ............................. {                   {
 Plate stress .............. {                  allow. {                   {
 Plate factor, K_a ............................... {
 Chair spacing, a_1 .............................. {

 **** marks a value above its allowable or a thickness below that needed
