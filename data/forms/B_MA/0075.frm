% Bellows joint (VIII-1 26-6, 26-7): collar and convolution section.



 Mean radius of convolution, rm = q/4 .............. {
 Collar mean diameter, Dc = Dt + tc ................ {
 Collar area, Ac ................................... {
 Ply thickness after forming, tp = t sqrt(Db/Dm) ... {
 Metal area of one convolution, A (26-6.2) ......... {
 Tangent factor, k = Lt/(1.5 sqrt(t Db)) <= 1 ...... {
