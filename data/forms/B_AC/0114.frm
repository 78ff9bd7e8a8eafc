% Internal pressure of a flat cover, ASME VIII-1 UG-34(c)(2), with the
% factor of the cover's attachment: t = d sqrt(C P / (S E)), d measured to
% the corroded inside of the attachment (d + 2 cai).


 {                          Sketch ({) of Fig. UG-34
 INTERNAL PRESSURE - FLAT COVER (ASME VIII-1 UG-34)
 Material:  {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Allowable stress, S ....... {             Undertolerance, tol .. {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Attachment factors (Fig. UG-34) ..... {          {
 Diameter, d + 2 cai ....... {             Factor C (Fig. UG-34)  {
 Attachment factor ......... {
 Required thickness, t = d*Sqrt(C*P/(S*E)) + allowances ... {
 Nominal thickness, tnom ... {
 Effective thickness at factor {     ..... {
