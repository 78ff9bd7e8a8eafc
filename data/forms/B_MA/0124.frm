% Bellows joint (VIII-1 26-7.3): U-shaped reinforced bellows, stresses.


 U-SHAPED BELLOWS, REINFORCED (26-7)
 Pressure force on a convolution, H = P Dm q .. {
 Area ratio, R = A Eb/(Ar Er) ................. {
 Ring area, pi r^2 ............................ {
 Ring radius, r ............................... {
 Ring area given, Ar .......................... {
 Constant c of Cr ............................. {
 Cr ........................................... {
 Cp ................... {               Cf ..................... {
 Cd ........................................... {
 Membrane stress of convolutions, S2 .......... {
 S2 ................... {               <= S ................... {
 Meridional membrane stress, S3 ............... {
 Meridional bending stress, S4 ................ {
 Strength factor, Cm .......................... {
 S3 + S4 .............. {               <= Cm S ................ {
