% Local stresses at a nozzle by fitted stress factors: each stress is a load
% stress times Q^e1 tau^e2 (c3 rho^3 + c2 rho^2 + c1 rho + c0), rho = d/D,
% Q = D/T, tau = t/T. Allowables: total stresses min(3 S, 2 Sy), membrane
% stresses min(1.5 S, Sy); **** marks a stress above its allowable.
% Combined nozzle stress S = Sp + SP + sqrt(S1^2 + S2^2 + S3^2) of the
% pressure, radial-load and moment stresses; its membrane part 0.8 (...).


                                Stress            Allowable      Mark
 Radial load, shell: membrane   {
 Torsion M3, shear: total ..... {                 {               {
 Torsion M3, shear: membrane .. {
                                Stress       Mark Allowable
 Combined, nozzle: total ...... {            {    {
 Combined, nozzle: membrane ... {            {    {
