% Internal pressure of an ellipsoidal head, ASME VIII-2 4.3.7: the head is
% checked as a torispherical head with the equivalent crown and knuckle
% radii; the knuckle buckling check uses the yield strength and modulus.
% The Division 1 rules the page takes (a Division 2 job) are named under
% its title.


 {                          {
 INTERNAL PRESSURE - ELLIPSOIDAL HEAD (ASME VIII-2 4.3.7)
 Division 1 rules applied: E by UW-11 and UW-12, S from II-D Table 1A
 Material:  {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Allowable stress, S ....... {
 TEMA min. (RCB-3.13) ...... {             Nominal thickness .... {
 Min. after forming ........ {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Ratio D/2h ................ {             Forming allowance .... {
 Required t, no allowance .. {             Crown radius, L ...... {
 Inside diameter, D ........ {             Knuckle radius, r .... {
 Modulus of elasticity, Ey . {             Yield strength, Sy ... {
