% Double tubesheet, type 4: data of the parts, the differential radial
% expansion dr = D/2 |alpha_i dT_i - alpha_o dT_o| of the two tubesheets and
% the tube length it requires, L = SQRT(dr Do Et/(0.27 Sy)).


 Outer tubesheet material .. {
 Inner tubesheet material .. {
 Tube material ............. {
 Connecting element ........ {
 Gap length, g ............ {              Tube design temperature {
 Bundle diameter, D ....... {              Tube outside diam., Do {
 Tube yield strength, Sy .. {              Tube modulus, Et {
 Metal temperature: outer {           inner {
 Temperature less room temperature: outer {           inner {
 Expansion coefficients, 1e-6/{  outer alpha_o {          inner alpha_i {
 Differential radial expansion, dr ...... {
 Required tube length between tubesheets, L = SQRT(dr*Do*Et/(0.27*Sy))
   L = {
