% Flow areas of the channel cover: the area between the pass-partition plates
% (the cover flange and the dish segment shares) against the required area,
% the tube flow area of one pass times the factor (1.3 for TEMA class R).



 FLOW AREAS OF THE CHANNEL COVER
 Cover inside diameter ...... {             Dish radius ........... {
 Cover flange length ........ {             Number of passes ...... {
 Tube outside diameter ...... {             Tube wall ............. {
 Number of tubes ............ {             Depth of the dish ..... {
 Area of the dish segment ... {
 Flow area of the flange .... {
 Dish share, 2*segment/passes {
 Flow area between passes ... {
 Flow area of one tube ...... {
 Tube flow area of one pass . {
 Area factor ................ {
 Flow area between passes ... {
 Required, factor * one pass  {
                                                                               *
