% Rich-text figure of the opening reinforcement: the attachment sketch.
% Shown only in the rich-text report, with the opening's design data.


 {
 FIGURE: ATTACHMENT SKETCH (h), FIG. UW-16.1
 Figure of a neck through the vessel wall and a reinforcing pad,
 groove welds, fillet welds at the neck and the pad edge.

 Design pressure, P ......... {             External pressure, Pe . {
 Design temperature, T ...... {             Sketch (Fig. UW-16.1) . {
