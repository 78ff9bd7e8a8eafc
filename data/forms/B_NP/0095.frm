% Internal pressure of a bolted dished cover, ASME VIII-2 4.7: the
% spherical dish of the cover, L its inside crown radius.


 {                          {
 INTERNAL PRESSURE - BOLTED DISHED COVER (VIII-2 4.7)  {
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
