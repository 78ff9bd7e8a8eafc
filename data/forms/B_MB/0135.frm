% Horizontal vessel on two saddles, Zick: the stiffening ring at each saddle
% (ring tr x hr welded to the shell, with the shell strip we = tr + 1.56
% sqrt(Rm ts) acting with it). Fields: ring material; we, tr, hr, corroded ts,
% centroid of the saddle section, Rm, c1, c2, the ring coefficients K7 and K8
% (direct and bending), yield of shell and ring; areas of strip and ring,
% sum A*d**2, sum of own I, the unit text of both, I, A and P*Rm*we/A.


 SADDLE SUPPORTS - ZICK ANALYSIS: STIFFENING RINGS AT THE SADDLES
 ----------------------------------------------------------------------------
 Ring material ............... {
 Strip width, we ............. {           Ring thickness, tr  {
 Ring height, hr ............. {           Corroded shell, ts  {
 Saddle section centroid ..... {           Mean radius, Rm ... {
 Centroid to shell, c1 ....... {           Centroid to rim, c2 {
 Ring direct coeff., K7 ...... {           Ring bending, K8 .. {
 Shell yield, Sy ............. {           Ring yield, Syr ... {
 Shell strip area, As ........ {           Ring area, Ar ..... {
 Sum of A*d**2 ............... {           Sum of own I ...... {
 Unit of the two sums ........ {
 Moment of inertia, I ........ {           Section area, A ... {
 Ring pressure stress, sigma_p = P*Rm*we/A ... {
