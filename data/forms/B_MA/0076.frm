% Bellows joint: convolution radii and height.


 CONVOLUTION GEOMETRY                       Rule {
 ---------------------
 Inside radius of the crest, ric ............. {
 Inside radius of the root, rir .............. {
 Mean radius of the convolutions, rm ......... {
 Least mean radius, 3 t ...................... {
 Convolution height, w ....................... {
 Limit of w, Db/3 ............................ {
