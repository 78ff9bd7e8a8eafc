% Internal pressure of a bolted dished cover, ASME VIII-1 Appendix 1-6:
% the spherical dish t = 5 P L / (6 S), L its inside crown radius.


 {                          {
 INTERNAL PRESSURE - BOLTED DISHED COVER (ASME VIII-1 APP. 1-6)
 Material:  {
 Calculation pressure, P ... {             Design temperature, T  {
 Design pressure of side ... {             Static head .......... {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Allowable stress, S ....... {             TEMA min. (RCB-3.13) . {
 Min. after forming ........ {             Corrosion inside, cai  {
 Corrosion outside, cao .... {             Undertolerance, tol .. {
 Forming allowance ......... {             Outside diameter ..... {
 Crown radius, L ........... {
 Required thickness, t = 5*P*L/(6*S) + allowances ... {          {
 Nominal thickness, tnom ... {
 {                                                                             U
 {                                                                             U
 Factor {     Net thickness, t ..... {
