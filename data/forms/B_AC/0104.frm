% Internal pressure of a clad flat cover, ASME VIII-1 UG-34(c)(2):
% t = d sqrt(C P / (S E)) + allowances, d measured to the corroded inside
% (d + 2 cai), with the cladding term of UCL-23(c): tc (1 - Sc/Sb), or tc
% in full when the cladding is not counted in the strength.


 {                          Sketch ({) of Fig. UG-34
 INTERNAL PRESSURE - CLAD FLAT COVER (ASME VIII-1 UG-34, UCL-23)
 Base material:     {
 Cladding material: {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Base allowable stress, Sb . {             Clad plate standard .. {
 Cladding allowable, Sc .... {             Joint efficiency, E .. {
 Base thickness ............ {             Cladding thickness, tc {
 Radiography (UW-11) ....... {             Undertolerance, tol .. {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Attachment factors (Fig. UG-34) ..... {          {
 Diameter, d + 2 cai ....... {             Factor C (Fig. UG-34)  {
   {
 Required thickness, treq .. {             Nominal thickness .... {
 Cladding counted in the strength (UCL-23(c)) ..... {
 Effective thickness at factor {     ..... {
