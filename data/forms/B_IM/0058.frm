% Rich-text figure of the opening reinforcement: the attachment sketch.
% Shown only in the rich-text report, with the opening's design data.


 {
 FIGURE: ATTACHMENT SKETCH (j), FIG. UW-16.1
 Figure of a neck through the wall with an inward projection, two
 partial-penetration welds t1 and t2, t1 + t2 >= 1.25 tmin.

 Design pressure, P ......... {             External pressure, Pe . {
 Design temperature, T ...... {             Sketch (Fig. UW-16.1) . {
