% ASME VIII-1 UHX-13.5.10, shell with bands: the axial membrane stress of
% the shell at the tubesheet and of the shell's three parts. The analysis
% keeps no stress of the parts: they print as '-'.


 SHELL AXIAL MEMBRANE STRESS, SHELL WITH BANDS (ASME VIII-1 UHX-13.5.10)
 Membrane stress at the tubesheet, sigma,s,m ... {
 Membrane stress of shell part 1 ............... {
 Membrane stress of shell part 2 ............... {
 Membrane stress of shell part 3 ............... {
