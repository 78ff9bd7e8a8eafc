% Bellows joint (VIII-1 26-8.3): torus and collar stresses, column instability.



 Circumferential membrane stress, S2 = r P/(2 n tp) .. {
 S2 ................... {               <= S ................... {
 Meridional membrane stress, S3 ............... {
 S3 ................... {               <= S ................... {
 Collar stress, S2' = {
 S2' .......................................... {
 Collar length, Lrt ........................... {
 (2/3) sqrt(tc Dc) ............................ {
 S2' .................. {               <= Cwr Sr .............. {
 Column instability, Psc = 0.15 pi Kb/(N r) ... {
 P .................... {               <= Psc ................. {
