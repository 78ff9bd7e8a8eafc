% Internal pressure of a torispherical head, ASME VIII-2 4.3.6: the
% knuckle buckling and yield checks with the yield strength and modulus.


 {                          {
 INTERNAL PRESSURE - TORISPHERICAL HEAD (ASME VIII-2 4.3.6)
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
 Inside diameter, D ........ {
 Yield strength, Sy ........ {             Modulus of elasticity, {
