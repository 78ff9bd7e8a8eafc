% Internal pressure of a hemispherical head, ASME VIII-2 4.3.5:
% t = D/2 (exp(0.5 P/(S E)) - 1), D the inside diameter, corroded.
% The Division 1 rules the page takes (a Division 2 job) are named under
% its title.


 {                          {
 INTERNAL PRESSURE - HEMISPHERICAL HEAD (ASME VIII-2 4.3.5)
 Division 1 rules applied: E by UW-11 and UW-12, S from II-D Table 1A
 Material:  {
 Calculation pressure, P ... {             Design temperature, T  {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Allowable stress, S ....... {
 TEMA min. (RCB-3.13) ...... {             Min. after forming ... {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Undertolerance, tol ....... {             Forming allowance .... {
 Outside diameter .......... {             Radius {  .. {
 Inside diameter, D ........ {
 Required thickness, treq .. {             Nominal thickness, tno {
