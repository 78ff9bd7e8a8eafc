% Moment amplification (VIII-2 4.4.12.3). Fields: Delta of combination 8;
% the Euler stress Fe (stress).



 MOMENT AMPLIFICATION (ASME VIII-2 4.4.12.3)
 -------------------------------------------
 Delta = Cm/(1 - FS fa/Fe), Cm = 1 .... Delta  {
 Euler stress, pi^2 Ey/(K Lu/rg)^2 ...... Fe  {
