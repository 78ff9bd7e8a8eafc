% Thin formed head, ASME VIII-1 Appendix 1-4(f): the elastic and yield
% buckling pressures Pe = C1 Ey t^2 / (C2 Re (Re/2 - r)) and
% Py = Sy t / (C2 Re (Re/(2r) - 1)), Pck by Pe/Py (0.6 Pe up to 1;
% 0.408 Py + 0.192 Pe up to 8.29; 2 Py above), Pa = Pck/1.5 >= P.


 Elastic buckling pressure, Pe = C1*Ey*t**2/(C2*Re*(Re/2-r)) ... {
 Yield pressure, Py = Sy*t/(C2*Re*(Re/(2*r)-1)) ................ {
 Pe/Py ..................... {
 Pck = {                  = {
 Allowable pressure, Pa = Pck/1.5 .............................. {
 Design pressure, P ........................................... {
