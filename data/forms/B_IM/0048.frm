% Rich-text figure of the opening reinforcement: the general figure.
% Shown only in the rich-text report, with the opening's design data.


 {
 FIGURE: OPENING IN A FLAT HEAD (ASME VIII-1 UG-39)
 Figure of the area replacement in a flat head: A = 0.5 d tr
 + tn tr (1 - fr1), the limits and the areas of UG-39(b).

 Design pressure, P ......... {             External pressure, Pe . {
 Design temperature, T ...... {             Sketch (Fig. UW-16.1) . {
