% External loads on a bolted flange: the equivalent pressure of the
% external moment M and axial force F at the gasket reaction diameter G,
% Pe = 16 M/(pi G^3) + 4 F/(pi G^2), added to the design pressure.


 EXTERNAL LOADS, EQUIVALENT PRESSURE
 External moment, M .......  {               Axial force, F ...  {
 Gasket reaction dia., G ..  {
 Pe = 16*M/(pi*G^3) + 4*F/(pi*G^2) ..  {
