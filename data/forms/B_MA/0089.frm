% Bellows joint (VIII-1 26-6.3): membrane and bending stresses of the convolutions.


 U-SHAPED BELLOWS, UNREINFORCED (26-6)
 -------------------------------------
 End convolutions, S2,E ...................... {
 S2,E ................. {               <= S ................... {
 Intermediate convolutions, S2,I ............. {
 Coefficient Cp ............................... {
 S2,I ................. {               <= S ................... {
 Meridional membrane stress, S3 = w P/(2 n tp) ... {
 Meridional bending stress, S4 ................... {
 Strength factor, Cm ......................... {
 S3 + S4 .............. {               <= Cm S ................ {
