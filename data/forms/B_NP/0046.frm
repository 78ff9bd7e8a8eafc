% Internal pressure of a cone, ASME VIII-2 4.3.4:
% t = D / (2 cos(alpha)) (exp(P/(S E)) - 1), D the inside diameter.


 {                          {
 INTERNAL PRESSURE - CONE (ASME VIII-2 4.3.4)
 Material:  {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Allowable stress, S ....... {             TEMA min. (RCB-3.13) . {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Undertolerance, tol ....... {             Outside diameter, Do . {
 Inside diameter, D ........ {             Axial length ......... {
 Half-apex angle, alpha .... {
 Required thickness, treq .. {             Nominal thick., tnom . {
 {                                                                             U
 {                                                                             U
