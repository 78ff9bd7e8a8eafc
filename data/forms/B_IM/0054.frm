% Rich-text figure of the opening reinforcement: the attachment sketch.
% Shown only in the rich-text report, with the opening's design data.


 {
 FIGURE: ATTACHMENT SKETCH (e), FIG. UW-16.1
 Figure of a neck through the vessel wall, flush inside, groove
 weld with an outer fillet weld.

 Design pressure, P ......... {             External pressure, Pe . {
 Design temperature, T ...... {             Sketch (Fig. UW-16.1) . {
