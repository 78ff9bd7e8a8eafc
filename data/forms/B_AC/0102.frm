% Internal pressure of a clad ellipsoidal head, ASME VIII-1 UG-32(d) and
% Appendix 1-4(c): t = P D K / (2 S E - 0.2 P) + allowances, with the
% cladding term of UCL-23(c): tc (1 - Sc/Sb), or tc in full when the
% cladding is not counted in the strength.


 {
 INTERNAL PRESSURE - CLAD ELLIPSOIDAL HEAD (ASME VIII-1 UG-32(d), UCL-23)
 Base material:     {
 Cladding material: {
 Calculation pressure, P ... {             Design temperature, T  {
 Base allowable stress, Sb . {             Clad plate standard .. {
 Cladding allowable, Sc .... {             TEMA min. (RCB-3.13) . {
 Base thickness ............ {             Cladding thickness, tc {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Ratio D/2h ................ {             Forming allowance .... {
 Required t, no allowance .. {             Crown radius, L ...... {
 t/L (App. 1-4(f)) ......... {             Undertolerance, tol .. {
 Outside diameter .......... {             Diameter {  ......... {
 Factor K (App. 1-4(c)) .... {
   {
 Required thickness, treq .. {             Nominal thickness .... {
 Thickness with cladding credit, tnom - tc + tc*Sc/Sb ......... {
 Cladding counted in the strength (UCL-23(c)) ..... {
 Effective t at factor {   .. {             Net thickness ........ {
