% Conical channel at the U-tube tubesheet (a front head of type 25 without a
% channel cylinder; a key of its own, since the floating tubesheet report
% prints other values of its cone under B_MA0156): the half-apex angle alpha,
% the inside diameter D' of the cone's small end, its slant length and the
% length that the junctions at both ends need, Lc = 0.7 (sqrt(Dc tc/cos a) +
% sqrt(D' tc/cos a)).


 CONICAL CHANNEL AT THE TUBESHEET
 Half-apex angle of the cone, alpha ......... {         deg
 Small-end inside diameter, D' .............. {
 Slant length of the cone ................... {
 Lc = 0.7 (sqrt(Dc tc/cos a) + sqrt(D' tc/cos a))
    ......................................... {
