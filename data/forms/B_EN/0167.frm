% Top plate of separate chairs (base type 4) under the bolt force.


 CHAIRS - TOP PLATE

 Top plate thickness needed, sqrt(F/f) K_b ........... {
 Top plate thickness ................................. {                   {
 Top plate stress .......... {                  allow. {                   {
 Top plate factor, K_b ........................... {
 Chair spacing, a_2 .............................. {
 Overhang or inner projection .................... {

 **** marks a value above its allowable or a thickness below that needed
