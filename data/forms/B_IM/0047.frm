% Rich-text figure of the opening reinforcement: the general figure.
% Shown only in the rich-text report, with the opening's design data.


 {
 FIGURE: REINFORCED OPENING, FIG. UG-37.1 (ASME VIII-1 UG-37)
 Figure of the area replacement: d, t, tn, tr, trn, te, the limits
 L and hl and the areas A, A1 to A5 of UG-37.

 Design pressure, P ......... {             External pressure, Pe . {
 Design temperature, T ...... {             Sketch (Fig. UW-16.1) . {
