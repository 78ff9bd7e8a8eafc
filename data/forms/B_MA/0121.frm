% Flanged-and-flued joint: knuckle factor, outer knuckle only, f = Wp B(e2) g1 g2.


 KNUCKLE FLEXIBILITY FACTOR - OUTER KNUCKLE ONLY
 Knuckle dimension, e2 ........................ {
 Plate thickness, t ........................... {
 e2/t ........... {         e2/w ........... {
 Chart B factor ............................... {
 Wp = 2.13 (Di/t)^-0.149 (1.86 (Di/t)^-0.122) . {
 Flexibility factor, f ........................ {
