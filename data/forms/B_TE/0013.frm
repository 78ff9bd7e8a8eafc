% A nozzle flange under the external loads of its nozzle: the loads turned
% into an equivalent pressure Peq = 4 F/(pi G^2) + 16 M/(pi G^3) and the
% allowable pressure min(Pr, (1 + FM) Pr - Peq) of the flange rating Pr of
% ASME B16.5 at the design and at the second temperature.


 {
 NOZZLE FLANGE UNDER EXTERNAL LOADS (EQUIVALENT PRESSURE METHOD)
 External moment, M ...... {             Axial force, F ....... {
 Check diameter, G ....... {             Moment factor, FM .... {
 Equiv. pressure, Peq .... {
 AT THE DESIGN TEMPERATURE
 Flange rating, Pr ....... {
 Allowable pressure, Pa = min(Pr, (1 + FM) Pr - Peq) ...... {
 Load term, 16 M + 4 F G .................................. {
 Capacity term, pi G^3 ((1 + FM) Pr - Pa) ................. {
 AT THE SECOND TEMPERATURE
 Flange rating, Pr ....... {
 Allowable pressure, Pa = min(Pr, (1 + FM) Pr - Peq) ...... {
 Load term, 16 M + 4 F G .................................. {
 Capacity term, pi G^3 ((1 + FM) Pr - Pa) ................. {
