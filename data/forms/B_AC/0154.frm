% Cone-to-cylinder junction, small end, ASME VIII-1 Appendix 1-8(c)(2):
% the first trial without a ring (factor B, factor A, I's against I).



 SMALL END - FIRST TRIAL WITHOUT A RING (ASME VIII-1 APPENDIX 1-8)
 Length factor, N ........... {             Line load, FS ......... {
 Equivalent area, ATS ....... {
 Factor B ................... {             Factor A .............. {
 Modulus of elast., E ....... {
 Moments of inertia, in the length unit to the 4th power:
 Required, I's .............. {             Available, I .......... {
 Section: shell strip 0.55*sqrt(Ds*ts), cone strip 0.55*sqrt(Ds*tc)
 The cone strip runs outward from the junction, on the ring's side
                                                                               *
