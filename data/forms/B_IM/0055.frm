% Rich-text figure of the opening reinforcement: the attachment sketch.
% Shown only in the rich-text report, with the opening's design data.


 {
 FIGURE: ATTACHMENT SKETCH (g), FIG. UW-16.1
 Figure of a forged neck with an integral hub butt-welded to the
 vessel wall; the hub's taper counts as reinforcement.

 Design pressure, P ......... {             External pressure, Pe . {
 Design temperature, T ...... {             Sketch (Fig. UW-16.1) . {
