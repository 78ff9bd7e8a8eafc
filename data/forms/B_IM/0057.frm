% Rich-text figure of the opening reinforcement: the attachment sketch.
% Shown only in the rich-text report, with the opening's design data.


 {
 FIGURE: ATTACHMENT SKETCH (i), FIG. UW-16.1
 Figure of a neck through the vessel wall, two partial-penetration
 welds t1 and t2 with t1 + t2 >= 1.25 tmin (UW-16(d)).

 Design pressure, P ......... {             External pressure, Pe . {
 Design temperature, T ...... {             Sketch (Fig. UW-16.1) . {
