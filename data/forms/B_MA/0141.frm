% Local stresses at a nozzle by fitted stress factors: each stress is a load
% stress times Q^e1 tau^e2 (c3 rho^3 + c2 rho^2 + c1 rho + c0), rho = d/D,
% Q = D/T, tau = t/T. Allowables: total stresses min(3 S, 2 Sy), membrane
% stresses min(1.5 S, Sy); **** marks a stress above its allowable.
% Combined shell stress S = Sp + SP + sqrt(S1^2 + S2^2 + S3^2); membrane
% part f (...), f = (r/L)(0.4 - 0.3/a - 0.1/a^3) + 0.4, a = L/r + 1.


                                Stress       Mark Allowable
 Combined, shell: total ....... {            {    {
 Nozzle mean radius, r ... {
 L = 0.78 sqrt(D T/2) .... {
 Membrane factor, f ...... {
 Combined, shell: membrane .... {            {    {
 {
