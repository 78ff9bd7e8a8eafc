% Rich-text figure of the opening reinforcement: the attachment sketch.
% Shown only in the rich-text report, with the opening's design data.


 {
 FIGURE: ATTACHMENT SKETCH (q), FIG. UW-16.1
 Figure of a neck abutting the vessel wall with a groove weld of
 the neck's thickness and an outer fillet weld.

 Design pressure, P ......... {             External pressure, Pe . {
 Design temperature, T ...... {             Sketch (Fig. UW-16.1) . {
