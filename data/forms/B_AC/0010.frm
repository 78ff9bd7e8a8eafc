% Internal pressure of a hemispherical head, ASME VIII-1 UG-32(f):
% t = P R / (2 S E - 0.2 P), or Appendix 1-1(a)(2) on the outside radius:
% t = P Ro / (2 S E + 0.8 P).


 {
 INTERNAL PRESSURE - HEMISPHERICAL HEAD (ASME VIII-1 UG-32(f))
 Material:  {
 Calculation pressure, P ... {             Design temperature, T  {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Allowable stress, S ....... {
 TEMA min. (RCB-3.13) ...... {             Min. after forming ... {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Undertolerance, tol ....... {             Forming allowance .... {
 Outside diameter .......... {             Radius {  .. {
   {
 Required thickness, treq .. {
 Paragraph: {
 Nominal thickness, tnom ... {
 Effective thickness at factor {     ..... {
 Page sequence {     case {
