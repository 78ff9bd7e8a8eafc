% External pressure of a cylinder, ASME VIII-1 UG-28: factor A from
% Section II Part D Subpart 3 Fig. G (or A = 1.1/(Do/t)^2 for Do/t < 4),
% factor B from the material chart, Pa = 4B/(3 Do/t) for Do/t >= 10 (or
% 2AE/(3 Do/t) left of the material line), UG-28(c)(2) for Do/t < 10. The
% check works at the design length L; the longest span is the longest
% unsupported length the wall t still holds (the largest-length search).


 {
 EXTERNAL PRESSURE - CYLINDRICAL SHELL (ASME VIII-1 UG-28)
 Material: {
 External design pressure, P {             Design temperature .... {
 Corrosion inside ........... {             Corrosion outside ..... {
 Radiography (UW-11) ........ {             Undertolerance + extra {
 Outside diameter, Do ....... {             Design length, L ...... {
 {                         {
 Longest span t holds ....... {             Nominal thickness ..... {
 Thickness less allow., t ... {
 L/Do ....................... {             Do/t .................. {
 Chart allowable stress ..... {             Modulus of elasticity, {
 Factor A from {              = {
 Chart {              factor B = {
 Pa = {                          = {
 External design pressure, P {
 {
 Required thickness, UG-28, net of all allowances ....... {
 Required with allowances and under-tolerance, UG-28 .... {
