% Internal pressure of a pipe or nozzle neck, ASME VIII-1 UG-27(c)(1), with
% the minimum neck thickness of UG-45 (tb1 of the shell or head for internal
% pressure, tb2 for external pressure, tb3 of the standard wall less the
% 12.5 % undertolerance, the UG-16(b) minimum).


 {                          {
 INTERNAL PRESSURE - PIPE OR NOZZLE NECK (ASME VIII-1 UG-27, UG-45)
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
  Circumferential stress, UG-27(c)(1) / App. 1-1(a)(1):
   {                                          treq = {          {
 Pipe or nozzle neck, minimum thickness (UG-45), allowances included:
   External pressure, UG-45(a {
   Minimum neck thickness ... {             Std wall x 0.875, tb3 . {
   Larger of tb1/tb2/UG-16 . {             Shell or head, tb1 .... {
   UG-16(b) minimum ......... {             {
   Shell or head ext., tb2 .. {
