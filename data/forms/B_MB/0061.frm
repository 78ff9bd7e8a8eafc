% High-pressure closure: gasket seating load D pi (N/2) y, the bolt area
% it needs against the bolt area provided, and the gasket width needed
% (Sb Ab + F) / (2 pi D y) against the width N, each with its verdict.



 HIGH-PRESSURE CLOSURE - GASKET AND BOLTING
 Gasket: {
 Bolts:  {
 Gasket seating stress, y ... {
 Gasket width, N ............ {             N / 2 ............ {
 Gasket seating load, D*pi*(N/2)*y ......... {
 Required bolt area, load / Sb ............. {
 Bolt area provided ........................ {                {
 Gasket width needed, (Sb*Ab+F)/(2*pi*D*y) . {                {
 Gasket outside diameter, D + N ............. {
 Gasket inside diameter ..................... {
                                                                               *
