% Double tubesheet, type 3: data of the parts and the differential
% radial expansion dr = D/2 |alpha_i dT_i - alpha_o dT_o| of the tubesheets.


 Outer tubesheet material .. {
 Inner tubesheet material .. {
 Tube material ............. {
 Connecting element ........ {
 Gap length, g ............ {              Tube design temperature {
 Bundle diameter, D ....... {              Tube outside diam., Do {
 Tube yield strength, Sy .. {              Tube modulus, Et {
 Metal temperature: outer {           inner {
 Temperature less room temperature: outer {           inner {
 Expansion coefficient, outer alpha_o, 1e-6/{  {
 Expansion coefficient, inner alpha_i, 1e-6/{  {
 Differential radial expansion, dr ...... {
