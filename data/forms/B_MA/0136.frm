% Local stresses at a nozzle by fitted stress factors: each stress is a load
% stress times Q^e1 tau^e2 (c3 rho^3 + c2 rho^2 + c1 rho + c0), rho = d/D,
% Q = D/T, tau = t/T. Allowables: total stresses min(3 S, 2 Sy), membrane
% stresses min(1.5 S, Sy); **** marks a stress above its allowable.


 LOCAL STRESSES BY FITTED FACTORS: PARAMETERS
 Yield-to-tensile ratio Sy/Su, shell ... {          nozzle .... {
 Shell stresses .... rho = d/D {           Q = D/T ... {
 Nozzle stresses ... rho = d/D {           tau = t/T . {
 Twisting stresses . rho = d/D {           Q = D/T ... {       d/t {
 Pressure term, P D/(2T)   {
 Load stress of M1 ....... {
 Load stress of M2 ....... {
 Load stress of M3 ....... {
 Load stress of P ........ {
