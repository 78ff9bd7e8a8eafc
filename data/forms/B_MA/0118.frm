% Flanged-and-flued joint: knuckle factor, equal knuckles, f = V A(e1) g1 g2.


 {     KNUCKLE FLEXIBILITY FACTOR - EQUAL INNER AND OUTER KNUCKLES
 Inner knuckle radius, ri ..................... {
 Outer knuckle radius, ro ..................... {
 Knuckle dimension, e ......................... {
 Plate thickness, t ........................... {
 e/t ............ {         e/w ............ {
 Chart A factor ............................... {
 V = 4.3 (Di/t)^-0.287 (2.92 (Di/t)^-0.211) ... {
 Flexibility factor, f ........................ {
