% Flanged-and-flued joint: knuckle factor, unequal knuckles,
% f = V A(e1) B(e2) g1 g2 / B(e1).


 {     KNUCKLE FLEXIBILITY FACTOR - UNEQUAL KNUCKLES
 Inner knuckle radius, ri ..................... {
 Outer knuckle radius, ro ..................... {
 Knuckle dimension, e ......................... {
 Plate thickness, t ........................... {
 e/t ............ {         e/w ............ {
 Chart A factor, A(e1) ........................ {
 Outer knuckle, e2 ............................ {
 Plate thickness, t ........................... {
 e2/t ........... {         e2/w ........... {
 Chart B factor, B(e2) ........................ {
 Inner knuckle, e1 ............................ {
 Plate thickness, t ........................... {
 e1/t ........... {         e1/w ........... {
 Chart B factor, B(e1) ........................ {
 V ............................................ {
 Flexibility factor, f ........................ {
