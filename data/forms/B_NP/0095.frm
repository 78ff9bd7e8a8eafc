% Internal pressure of a bolted dished cover, ASME VIII-2 4.7: the
% spherical dish of the cover, L its inside crown radius.
% The Division 1 rules the page takes (a Division 2 job) are named under
% its title.


 {                          {
 INTERNAL PRESSURE - BOLTED DISHED COVER (VIII-2 4.7)  {
 Division 1 rules applied: E by UW-11 and UW-12, S from II-D Table 1A
 Material:  {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Allowable stress, S ....... {             TEMA min. (RCB-3.13) . {
 Min. after forming ........ {             Corrosion inside, cai  {
 Corrosion outside, cao .... {             Undertolerance, tol .. {
 Forming allowance ......... {             Outside diameter ..... {
 Crown radius, L ........... {             Required thickness ... {
 Nominal thickness, tnom ... {
