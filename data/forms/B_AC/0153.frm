% Cone-to-cylinder junction, large end, ASME VIII-1 Appendix 1-8(b)(2):
% the first trial without a ring (factor B, factor A, I's against I).



 LARGE END - FIRST TRIAL WITHOUT A RING (ASME VIII-1 APPENDIX 1-8)
 Length factor, M ........... {             Line load, FL ......... {
 Equivalent area, ATL ....... {
 Factor B ................... {             Factor A .............. {
 Modulus of elast., E ....... {
 Moments of inertia, in the length unit to the 4th power:
 Required, I's .............. {             Available, I .......... {
 Section: shell strip 0.55*sqrt(DL*ts), cone strip 0.55*sqrt(DL*tc)
 The cone strip runs inward from the junction, away from the ring's side
                                                                               *
