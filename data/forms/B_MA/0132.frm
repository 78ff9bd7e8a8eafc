% Bellows joint (VIII-1 26-8.6): coefficients B1, B2, B3 and movement stresses.


 TOROIDAL BELLOWS - MOVEMENT STRESSES (26-8.6)
 6.61 r^2/(Dm tp) ............................. {
 Coefficient B1 ............................... {
 Meridional membrane stress, S5 ............... {
 Coefficient B2 ............................... {
 Meridional bending stress, S6 ................ {
 Total stress range, St = 3 S3 + S5 + S6 ...... {
