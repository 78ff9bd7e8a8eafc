% Flanged-and-flued joint: knuckle factor, inner knuckle only,
% Y = V A(e1), f = Wp Y B(e1) g1 g2 / ((B(e1) + B(e1) Y) Wp - Y).


 KNUCKLE FLEXIBILITY FACTOR - INNER KNUCKLE ONLY
 Knuckle dimension, e1 ........................ {
 Plate thickness, t ........................... {
 e1/t ........... {         e1/w ........... {
 Chart A factor, A(e1) ........................ {
 Knuckle dimension, e1 ........................ {
 Plate thickness, t ........................... {
 e1/t ........... {         e1/w ........... {
 Chart B factor, B(e1) ........................ {
 V ............................................ {
 Wp ........................................... {
 Flexibility factor, f ........................ {
