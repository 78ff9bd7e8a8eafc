% Internal pressure of a flat cover, ASME VIII-1 UG-34(c)(2):
% t = d sqrt(C P / (S E)), d the diameter of Fig. UG-34, C its attachment
% factor; the opening rule of UG-39(e)(2) where the cover has an opening.


 {                          Sketch ({) of Fig. UG-34
 INTERNAL PRESSURE - FLAT COVER (ASME VIII-1 UG-34)
 Material:  {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Allowable stress, S ....... {             Undertolerance, tol .. {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Attachment factors (Fig. UG-34) ..... {          {
 Diameter, d ............... {             Factor C (Fig. UG-34)  {
 Required thickness, t = d*Sqrt(C*P/(S*E)) + allowances ... {
 Nominal thickness, tnom ... {
 {                              {                                              U
 Effective thickness at factor {     ..... {
