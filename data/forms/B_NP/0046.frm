% Internal pressure of a cone, ASME VIII-2 4.3.4:
% t = D / (2 cos(alpha)) (exp(P/(S E)) - 1), D the inside diameter.
% The Division 1 rules the page takes (a Division 2 job) are named under
% its title.


 {                          {
 INTERNAL PRESSURE - CONE (ASME VIII-2 4.3.4)
 Division 1 rules applied: E by UW-11 and UW-12, S from II-D Table 1A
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
