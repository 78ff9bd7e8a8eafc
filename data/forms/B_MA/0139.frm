% Local stresses at a nozzle by fitted stress factors: each stress is a load
% stress times Q^e1 tau^e2 (c3 rho^3 + c2 rho^2 + c1 rho + c0), rho = d/D,
% Q = D/T, tau = t/T. Allowables: total stresses min(3 S, 2 Sy), membrane
% stresses min(1.5 S, Sy); **** marks a stress above its allowable.


                                Stress       Mark Allowable
 Moment M2, shell: total ...... {            {    {
 Moment M2, shell: membrane ... {
 Radial load, nozzle: total ... {            {    {
 Radial load, nozzle: membrane  {
 Radial load, shell: total .... {            {    {
