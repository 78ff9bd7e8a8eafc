% Tubesheet welded to its shell and channel (U-tube configuration (a), or a
% fixed tubesheet): the corner-joint welds of the tubesheet by ASME VIII-1
% Fig. UW-13.2, sized from the larger of the shell and channel thicknesses
% (a + b = 2 max(ts, tc)).


 ATTACHMENT WELDS OF THE TUBESHEET TO SHELL AND CHANNEL (FIG. UW-13.2)
 Weld sketch of Fig. UW-13.2 ..................... {
 Weld depth, a ................................... {
 Weld depth, b (a + b = 2 max(ts, tc)) ........... {
 Weld dimension, c ............................... {
 Weld dimension, d ............................... {
