% Flanged-and-flued joint: ratios of the knuckle flexibility charts (TEMA RCB-8).


 KNUCKLE FLEXIBILITY - RATIOS
 Shell inside diameter, Di .................... {
 Plate thickness, t ........................... {
 Inner knuckle, e1 = ri + t/2 ................. {
 Outer knuckle, e2 = ro + t/2 ................. {
 Plate width, w = b - a ....................... {
 L1/Di .......... {         L2/Di .......... {
 e1/t1 .......... {         e2/t2 .......... {
 e1/w ........... {         e2/w ........... {
 Di/t ........... {
 Short-length correction, g1 .................. {
 Short-length correction, g2 .................. {
