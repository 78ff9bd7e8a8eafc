% ASME VIII-1 UHX-14.5.1 conical channel integral with a configuration a
% tubesheet: half-apex angle alpha, the cone's diameter DL at the tubesheet
% (the small-end inside diameter plus twice the cone's corrosion allowance),
% the cone's slant length (the head design's, rounded up to the step) and
% the length 0.7 (sqrt(Dc tc/cos alpha) + sqrt(tc DL/cos alpha)) taken with
% the channel.


 UHX-14.5.1 CONICAL CHANNEL
 Half-apex angle of the cone, alpha (deg) ...... {
 Diameter of the cone at the tubesheet, DL ..... {
 Slant length of the cone ...................... {
 Length of cone taken with the channel ......... {
