% Flanged-and-flued joint: spring rate, K1 = |f 2 pi a D / (G1 H1 + G2 H2 + H3)|,
% K = K1 / (2 n).


 JOINT SPRING RATE (TEMA RCB-8)
 Inner mean radius, a ......................... {
 Plate rigidity, D = Ej t^3/(12 (1 - nu^2)) ... {
 G1 ............... {         H1 ............... {
 G2 ............... {         H2 ............... {
 Flexibility factor, f ........................ {
 H3 ........................................... {
 Number of joints, n .......................... {
 Spring rate of one joint, K1 ................. {
 Spring rate of the joint set, K .............. {
