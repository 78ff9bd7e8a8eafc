% Flanged-and-flued joint: no knuckles, f = g1 g2.


 KNUCKLE FLEXIBILITY FACTOR - NO KNUCKLES
 Inner knuckle radius, ri ..................... {
 Outer knuckle radius, ro ..................... {
 Short-length correction, g1 .................. {
 Short-length correction, g2 .................. {
 Flexibility factor, f = g1 g2 ................ {
