% Standard nozzle flange under external loads, ASME VIII-1 UG-44(b):
% Pe = 16 M / (pi G^3) + 4 F / (pi G^2) and Pe + P <= (1 + Fm) PR, checked
% as 4 F G + 16 M <= ((1 + Fm) PR - P) pi G^3 hot and cold. M is the
% resultant of the two bending moments; G the gasket reaction diameter of
% Appendix 2 (the raised face's outside diameter when no gasket width is
% known).


 {
 NOZZLE FLANGE UNDER EXTERNAL LOADS (ASME VIII-1 UG-44(b))
 Moment, M = sqrt(Mc^2+ML^2)  {
 Axial force, F ............. {
 Gasket reaction diameter, G  {
 Moment factor, Fm .......... {
 Equivalent pressure, Pe .... {
 At the design temperature:
   Flange rating, PR ........ {             Allowed, P ............ {
   4*F*G + 16*M ............. {
   ((1+Fm)*PR - P)*pi*G**3 .. {
 At the ambient temperature:
   Flange rating, PR ........ {             Allowed, P ............ {
   4*F*G + 16*M ............. {
   ((1+Fm)*PR - P)*pi*G**3 .. {
                                                                               *
