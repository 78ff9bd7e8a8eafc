% ASME VIII-2 4.3.6: G = Peth/Py, the collapse pressure Pck
% and the allowable pressure of the knuckle Pak = Pck/1.5.


 G = Peth/Py ............... {
 Collapse pressure, Pck ........................ {
 Allowable pressure, knuckle, Pak = Pck/1.5 ..... {
