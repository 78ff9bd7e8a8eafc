% Bellows joint: circumferential membrane stress of the end tangent and collar.


 END TANGENT AND COLLAR (26-{.2 and 26-{.3)
 -----------------------------------------
 End tangent, S1 ............................. {
 S1 .......................................... {              <= S ......... {
 Collar (26-{), S1' .......................... {
 Collar joint factor, Cwc .................... {
 S1' .......................................... {              <= Cwc Sc .... {
