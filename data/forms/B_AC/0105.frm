% Internal pressure of a clad cone, ASME VIII-1 UG-32(g):
% t = P D / (2 cos(alpha) (S E - 0.6 P)), or Appendix 1-4(e) on the
% outside diameter, with the cladding term of UCL-23(c): tc (1 - Sc/Sb),
% or tc in full when the cladding is not counted in the strength.


 {
 INTERNAL PRESSURE - CLAD CONE (ASME VIII-1 UG-32(g), UCL-23)
 Base material:     {
 Cladding material: {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Base allowable stress, Sb . {             Clad plate standard .. {
 Cladding allowable, Sc .... {             TEMA min. (RCB-3.13) . {
 Base thickness ............ {             Cladding thickness, tc {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Undertolerance, tol ....... {             Outside diameter, Do . {
 Inside diameter, D ........ {             Axial length ......... {
 Half-apex angle, alpha .... {
  {
 Required thickness, treq .. {             Nominal thickness .... {
 Cladding counted in the strength (UCL-23(c)) ..... {
