% Rich-text figure of the opening reinforcement: the attachment sketch.
% Shown only in the rich-text report, with the opening's design data.


 {
 FIGURE: ATTACHMENT SKETCH (a-1), FIG. UW-16.1
 Figure of a neck abutting the vessel wall with a reinforcing pad,
 groove weld to the wall, fillet welds to the pad; UG-41 paths.

 Design pressure, P ......... {             External pressure, Pe . {
 Design temperature, T ...... {             Sketch (Fig. UW-16.1) . {
