% Bellows joint (VIII-1 26-8): data of the toroidal bellows.


 {                 TOROIDAL BELLOWS (ASME VIII-1 APPENDIX 26-8)
 Material ........ {
 Collar material . {
 Design pressure, P ... {               Bellows inside diam., Db  {
 Shell thickness less c  {              Shell diameter, D' ..... {
 Convolution pitch, q . {               End length, L1 ......... {
 Ply thickness, t ..... {               Number of plies, n ..... {
 Convolutions, N ...... {               Movement per conv., e .. {
 Torus radius, r ...... {               Collar thickness, tc ... {
 Overall length, L .... {               Collar area, Ac ........ {
 Design temperature, T  {               Allowable stress, S .... {
 Room temperature ..... {               Modulus Eb at T ........ {
 Fatigue factor, Kg ... {               Poisson's ratio, nu .... {
 Collar allowable, Sc . {               Collar mean diam., Dc .. {
 Modulus at room temp.  {               Collar modulus, Ec ..... {
 Collar length, Lrt ... {               Collar area, Art ....... {
 Mean diameter, Dm .... {               tp = t sqrt(Db/Dm) ..... {
