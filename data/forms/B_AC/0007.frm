% Internal pressure of a cone, ASME VIII-1 UG-32(g): t = P D / (2 cos(alpha)
% (S E - 0.6 P)), or Appendix 1-4(e) on the outside diameter:
% t = P Do / (2 cos(alpha) (S E + 0.4 P)); alpha not over 30 deg.


 {
 INTERNAL PRESSURE - CONE (ASME VIII-1 UG-32(g), APP. 1-4(e))
 Material:  {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Allowable stress, S ....... {             TEMA min. (RCB-3.13) . {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Undertolerance, tol ....... {             Outside diameter, Do . {
 Inside diameter, D ........ {             Axial length ......... {
 Half-apex angle, alpha .... {
   {
 Required thickness, treq .. {
 Nominal thickness, tnom ... {
 {                                                                             U
 {                                                                             U
