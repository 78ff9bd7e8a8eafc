% Areas available in the shell and the nozzle, ASME VIII-1 UG-37(c),
% corroded dimensions; a dash where a term does not apply.


 AREAS AVAILABLE (ASME VIII-1 UG-37(c))
 Opening diameter, d ........ {             Width 2L - d .......... {
 Correction factor, F ....... {             Offset from axis ...... {
 A1 = (2L-d-2*tn*(1-fr1))*(E1*t-F*tr) ............ {
 A1 = (2*(t+tn)-2*tn*(1-fr1))*(E1*t-F*tr) ........ {
 A1, the larger .................................. {
 A2 = | 5*(tn-trn)*fr2*t |  ...................... {
 A2 = {                               ............ {
 A2 = | 2*(tn-trn)*hl*fr2 | ...................... {
 A2, the smallest ................................ {
 A3 = | 5*t*ti*fr2 | ............................. {
 A3 = | 5*ti*ti*fr2 | ............................ {
 A3 = | 2*h*ti*fr2 | ............................. {
 A3, the smallest ................................ {
