% Corner-joint weld of a flat cover or a tubesheet to its cylinder, ASME VIII-1
% Fig. UW-13.2: the weld depths a + b not less than 2 ts, with the
% weld dimension c; the weld size used.


 ATTACHMENT WELD TO THE CYLINDER (ASME VIII-1 FIG. UW-13.2)
 Weld sketch of Fig. UW-13.2 ..................... {
 Weld depth, 2*ts - c (a + b >= 2*ts) ........... {
 Weld dimension, c ............................... {
 Fillet weld, where the sketch has one ........... {
 Weld size used, a ............................... {
