% Internal pressure of a clad cylinder, ASME VIII-1 UG-27(c)(1) or Appendix
% 1-1(a)(1), with the cladding credited by UCL-23(c): the cladding term
% tc*(1-Sc/Sb), or tc in full when the cladding does not count.


 {
 INTERNAL PRESSURE - CLAD CYLINDRICAL SHELL (ASME VIII-1 UG-27, UCL-23)
 Base material:     {
 Cladding material: {
 Calculation pressure, P .... {             Design temperature, T . {
 Design pressure of side .... {             Static head ........... {
 Base allowable stress, Sb .. {             Clad plate standard .. {
 Cladding allowable, Sc ..... {             TEMA min. (RCB-3.13) .. {
 Base thickness ............. {             Cladding thickness, tc {
 Radiography (UW-11) ........ {             Joint efficiency, E ... {
 Corrosion inside, cai ...... {             Corrosion outside, cao {
 Undertolerance, tol ........ {             Outside diameter, OD .. {
 Radius {  ................. {
 Required thickness:
   {
   treq ..................... {             {
 Nominal thickness, tnom .... {             Effective thickness, t {
 Cladding counted (UCL-23) .. {
 Thickness for pressure alone at E = {       (no allowances), t = {
