% Internal pressure of a clad torispherical head, ASME VIII-1 UG-32(e) and
% Appendix 1-4(d): t = P L M / (2 S E - 0.2 P) + allowances, with the
% cladding term of UCL-23(c): tc (1 - Sc/Sb), or tc in full when the
% cladding is not counted in the strength.


 {
 INTERNAL PRESSURE - CLAD TORISPHERICAL HEAD (ASME VIII-1 UG-32(e), UCL-23)
 Base material:     {
 Cladding material: {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Base allowable stress, Sb . {             Clad plate standard .. {
 Cladding allowable, Sc .... {             TEMA min. (RCB-3.13) . {
 Base thickness ............ {             Cladding thickness, tc {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Undertolerance, tol ....... {             Forming allowance .... {
 Outside diameter .......... {             Outside crown radius . {
 Crown radius, L ........... {             Knuckle radius, r .... {
 Required t, no allowance .. {             t/L (App. 1-4(f)) .... {
 L/r ....................... {             Factor M (App. 1-4(d)) {
   {
 Required thickness, treq .. {             Nominal thickness .... {
 Thickness with cladding credit, tnom - tc + tc*Sc/Sb ......... {
 Cladding counted in the strength (UCL-23(c)) ..... {
 Effective t at factor {   .. {             Net thickness ........ {
