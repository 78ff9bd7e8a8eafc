% Bellows joint (VIII-1 26-6, 26-7): data of the U-shaped bellows.


 {                     BELLOWS EXPANSION JOINT (ASME VIII-1 APPENDIX 26)
 -------------------------------------------------
 Bellows condition ......... {
 Bellows material .. {
 Ring material ..... {
 Collar material ... {
 Design pressure, P ... {               Bellows inside diam., Db  {
 Shell thickness less c  {              Shell diameter, D' ..... {
 Convolution height, w  {               Convolution pitch, q ... {
 Ply thickness, t ..... {               Number of plies, n ..... {
 Convolutions, N ...... {               Movement per conv., e .. {
 Tangent length, Lt ... {               Collar length, Lc ...... {
 Yield strength, Sy ... {               Collar thickness, tc ... {
 Design temperature, T  {               Allowable stress, S .... {
 Room temperature ..... {               Modulus Eb at T ........ {
 Modulus at room temp.  {               Collar modulus, Ec ..... {
 Fatigue factor, Kg ... {               Poisson's ratio, nu .... {
 Collar allowable, Sc . {               Ring allowable, Sr ..... {
 Mean diameter, Dm = {                  Dm ...................... {
