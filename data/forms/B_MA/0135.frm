% Local stresses at a nozzle by fitted stress factors: each stress is a load
% stress times Q^e1 tau^e2 (c3 rho^3 + c2 rho^2 + c1 rho + c0), rho = d/D,
% Q = D/T, tau = t/T. Allowables: total stresses min(3 S, 2 Sy), membrane
% stresses min(1.5 S, Sy); **** marks a stress above its allowable.


 {
 LOCAL STRESSES BY FITTED FACTORS: DATA
 Shell material .. {
 Nozzle material . {
 Pad material .... {
 Design pressure, P ...... {             Design temperature ... {
 Shell mean diam., D ..... {             Nozzle mean diam., d   {
 Shell eff. thick., T .... {             Nozzle thickness, t .. {
                              SHELL                  NOZZLE
 Allowable stress, S ...... {                     {
 Yield at 100 F, Sy ....... {                     {
 Tensile at 100 F, Su ..... {                     {
 1.5 S .................... {                     {
 min(3 S, 2 Sy) ........... {                     {
 LOADS
 Moment, M1 .............. {             Moment, M2 ........... {
 Radial load, P .......... {             Torsional moment, M3   {
