% Bellows joint (VIII-1 26-8.3): end tangent and collar of the toroidal bellows.


 TOROIDAL BELLOWS - END TANGENT AND COLLAR (26-8.3)
 End tangent, S1 .............................. {
 S1 ................... {               <= S ................... {
 Collar, S1' .................................. {
 Collar joint factor, Cwc ..................... {
 S1' .................. {               <= Cwc Sc .............. {
