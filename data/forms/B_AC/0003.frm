% Internal pressure of an ellipsoidal head, ASME VIII-1 UG-32(d) and
% Appendix 1-4(c): t = P D K / (2 S E - 0.2 P) with K = (2 + (D/2h)^2) / 6,
% and the thin-head switch t/L of Appendix 1-4(f).


 {
 INTERNAL PRESSURE - ELLIPSOIDAL HEAD (ASME VIII-1 UG-32(d), APP. 1-4(c))
 Material:  {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Allowable stress, S ....... {
 TEMA min. (RCB-3.13) ...... {             Min. after forming ... {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Ratio D/2h ................ {             Forming allowance .... {
 Required t, no allowance .. {             Crown radius, L ...... {
 Thickness less allow., t .. {             t/L (App. 1-4(f)) .... {
 Factor K (App. 1-4(c)) .... {             Undertolerance, tol .. {
 Outside diameter .......... {             Diameter {  .. {
   {
 Required thickness, treq .. {
 Nominal thickness, tnom ... {
 {                                                                             U
 {                                                                             U
 Effective t at factor {   .. {             Net thickness ........ {
