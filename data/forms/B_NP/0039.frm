% ASME VIII-2 4.3.6: C1 and C2 by r/D, the elastic
% buckling pressure Peth and the yield pressure Py.


 C1 ........................ {             C2 ................... {
 Elastic buckling pressure, Peth ................ {
 Internal pressure at yield, Py ................. {
