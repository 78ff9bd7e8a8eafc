% Internal pressure of a torispherical head, ASME VIII-2 4.3.6: the
% knuckle buckling and yield checks with the yield strength and modulus.
% The Division 1 rules the page takes (a Division 2 job) are named under
% its title.


 {                          {
 INTERNAL PRESSURE - TORISPHERICAL HEAD (ASME VIII-2 4.3.6)
 Division 1 rules applied: E by UW-11 and UW-12, S from II-D Table 1A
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
