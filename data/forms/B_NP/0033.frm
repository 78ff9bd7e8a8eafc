% Internal pressure of a cylinder, ASME VIII-2 4.3.3.1:
% t = D/2 (exp(P/(S E)) - 1), D the inside diameter, corroded.
% The Division 1 rules the page takes (a Division 2 job) are named under
% its title.


 {                          {
 INTERNAL PRESSURE - CYLINDRICAL SHELL (ASME VIII-2 4.3.3)  {
 Division 1 rules applied: E by UW-11, UW-12; S from II-D Table 1A; UG-16(b)
 Material:  {
 {                                                                             U
 Calculation pressure, P .... {             Design temperature, T . {
 Design pressure of side .... {             Static head ........... {
 Radiography (UW-11) ........ {             Joint efficiency, E ... {
 Allowable stress, S ........ {
 Long. seam efficiency, E ... {             Long. seam stress, S {
 Min. thickness (UG-16(b)) .. {
 Corrosion inside, cai ...... {             Corrosion outside, cao {
 Undertolerance, tol ........ {             TEMA min. (RCB-3.13) .. {
 Outside diameter, OD ....... {             Radius {  .......... {
 Required thickness, VIII-2 4.3.3.1: t = D/2 (exp(P/(S E)) - 1) + allowances
 Inside diameter, D ......... {
 Required thickness, treq ... {
 Nominal thickness, tnom .... {
 {                                                                             U
 {                                                                             U
