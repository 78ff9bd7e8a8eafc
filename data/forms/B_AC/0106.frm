% Internal pressure of a clad bolted dished cover, ASME VIII-1 Appendix
% 1-6: the spherical dish t = 5 P L / (6 S) + allowances, L its inside
% crown radius, with the cladding term of UCL-23(c): tc (1 - Sc/Sb), or
% tc in full when the cladding is not counted in the strength.


 {
 INTERNAL PRESSURE - CLAD BOLTED DISHED COVER (ASME VIII-1 APP. 1-6, UCL-23)
 Base material:     {
 Cladding material: {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Dish pressure, P (1-6) .... {             Static head .......... {
 Base allowable stress, Sb . {             Clad plate standard .. {
 Cladding allowable, Sc .... {             TEMA min. (RCB-3.13) . {
 Base thickness ............ {             Cladding thickness, tc {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Undertolerance, tol ....... {             Forming allowance .... {
 Outside diameter .......... {             Crown radius, L ...... {
   {
 Required thickness, treq .. {             Nominal thickness .... {
 Cladding counted in the strength (UCL-23(c)) ..... {
 Factor {     Net thickness, t ..... {
