% Rich-text figure of the opening reinforcement: the attachment sketch.
% Shown only in the rich-text report, with the opening's design data.


 {
 FIGURE: ATTACHMENT SKETCH (a), FIG. UW-16.1
 Figure of a neck abutting the vessel wall, groove weld, no pad;
 the weld strength paths of UG-41.

 Design pressure, P ......... {             External pressure, Pe . {
 Design temperature, T ...... {             Sketch (Fig. UW-16.1) . {
