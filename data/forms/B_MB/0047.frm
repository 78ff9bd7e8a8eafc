% Tubesheet extended as a flange, TEMA RCB-7.1342: thickness of the
% extension T = 0.98 sqrt(M (3.71 K^2 ln K + K^2 - 1) / (S (A - G)
% (1.86 K^2 + 1))), K = A/G, M the larger bolting moment; and the equivalent
% bolting pressures of RCB-7.1341, PB = 6.2 M / (F^2 G^3): PBt of the
% operating moment Mo (with the tube-side pressure), PBs of the gasket-
% seating moment Mg (against the shell-side pressure). Moments in thousands
% of the moment unit in SI and metric units.


 {                        FLANGED EXTENSION OF THE TUBESHEET (TEMA RCB-7.1342)
 -----------------------------------------------------------------------------
 Design temperature, T ............................ {
 Allowable stress, S .............................. {
 Tubesheet outside diameter, A .................... {
 Gasket load reaction diameter, G ................. {
 Diameter ratio, K = A / G ........................ {
 Pass-partition groove depth ...................... {
 Bolting moment, operating, Mo .................... {
 Bolting moment, gasket seating, Mg ............... {
 Shear perimeter diameter, DL ..................... {
 Design moment, M = max(Mo, Mg) ................... {
 Required thickness of the extension, T ........... {

 Equivalent bolting pressures, RCB-7.1341      Unit {
                                                   new         corroded
 PBt = 6.2 Mo / (F^2 G^3) ........................ {           {
 PBs = 6.2 Mg / (F^2 G^3) ........................ {           {
