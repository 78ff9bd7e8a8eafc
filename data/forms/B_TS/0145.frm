% U-tube tubesheet of configuration (a), integral with shell and channel:
% the corner-joint welds of the tubesheet to the shell and to the channel
% by ASME VIII-1 Fig. UW-13.2, sized from the larger of the new shell and
% channel thicknesses (a + b = 2 max(ts, tc)).


 ATTACHMENT WELDS OF THE TUBESHEET, CONFIGURATION (a) (FIG. UW-13.2)
 Weld sketch of Fig. UW-13.2 ..................... {
 Weld depth, a ................................... {
 Weld depth, b (a + b = 2 max(ts, tc)) ........... {
 Weld dimension, c ............................... {
 Weld dimension, d ............................... {
