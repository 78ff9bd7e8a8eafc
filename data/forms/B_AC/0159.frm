% Internal pressure of a cover computed as a cylinder, ASME VIII-1
% UG-27(c)(1) on the inside
% radius or Appendix 1-1(a)(1) on the outside radius, and the longitudinal
% stress check UG-27(c)(2). Pressures and stresses in the stress unit of the
% calculation, lengths corroded as the equations take them.


 {                          {
 INTERNAL PRESSURE - COVER AS A CYLINDER (ASME VIII-1 UG-27)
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
 Longitudinal stress:
   {                                          treq = {          {
 Nominal thickness, tnom .... {
 {                                                                             U
 {                                                                             U
 Thickness for pressure alone at E = {       (no allowances), t = {
