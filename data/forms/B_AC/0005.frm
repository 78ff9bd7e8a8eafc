% Internal pressure of a torispherical head, ASME VIII-1 UG-32(e) and
% Appendix 1-4(d): t = P L M / (2 S E - 0.2 P) with M = (3 + sqrt(L/r)) / 4,
% and the thin-head switch t/L of Appendix 1-4(f).


 {
 INTERNAL PRESSURE - TORISPHERICAL HEAD (ASME VIII-1 UG-32(e), APP. 1-4(d))
 Material:  {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Allowable stress, S ....... {
 TEMA min. (RCB-3.13) ...... {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Undertolerance, tol ....... {             Forming allowance .... {
 Outside diameter .......... {             Outside crown radius . {
 Crown radius, L ........... {             Knuckle radius, r .... {
 Required t, no allowance .. {             Min. after forming ... {
 Thickness less allow., t .. {             t/L (App. 1-4(f)) .... {
 L/r ....................... {             Factor M (App. 1-4(d)) {
   {
 Required thickness, treq .. {
 Nominal thickness, tnom ... {
 Effective t at factor {   .. {             Net thickness ........ {
