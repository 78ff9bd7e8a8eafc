% Double tubesheet, type 3: tube axial stress from the pressure on the
% tube area and from the differential expansion, total against St when
% tensile, against the compressive allowable Sc when compressive.


 DOUBLE TUBESHEET - TUBE AXIAL STRESS
 Design pressure, P ....... {              Pressure diameter {
 Tube allowable, St ....... {
 From pressure ............ {
 From expansion, F/At ..... {
 Total .................... {
 Allowable, St ............ {
 Allowable in compression, Sc (TEMA RCB-7.24, kl = 0.6 g) {
