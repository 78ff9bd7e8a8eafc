% TEMA RCB-7.132 tubesheet with an unsupported area (a bolted cover of area
% Ac on the tubesheet): the equivalent diameter De = sqrt(4 Ac / pi), the
% diameters G, and the effective pressures of both sides.


 {                        TEMA TUBESHEET - UNSUPPORTED AREA (TEMA RCB-7.132)
 -----------------------------------------------------------------------------
 Design pressure, shell side, Ps ................ {
 Design pressure, tube side, Pt ................. {
 Tubesheet outside diameter ..................... {
 Unsupported area, Ac ........................... {
 Equivalent diameter, De = SQRT(4*Ac/pi) ........ {
 Number of unsupported areas .................... {
                                      new          corroded
 Diameter G, shell side ......... {            {             {
 Diameter G, tube side .......... {            {             {
 Pressure P, shell side ......... {            {             {
 Pressure P, tube side .......... {            {             {
 Pressure P, unsupported area ... {            {             {
