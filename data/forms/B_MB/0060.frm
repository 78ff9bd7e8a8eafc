% High-pressure closure: the shear ring carrying the end force into the
% cylinder, its bending 6 F e / (d pi h^2) and the combined stress
% 1.5 sqrt(s1^2 + s2^2); the bolts and the cover thickness D sqrt(0.3 P/S).



 HIGH-PRESSURE CLOSURE - SHEAR RING AND BOLTS
 Shear ring height, h ....... {             Lever arm, e ..... {
 Ring width ................. {             Number of bolts .. {
 Area of one bolt ........... {             Bolt stress, Sb .. {
 Ring height needed, sqrt(9*F*e/(Sy*2.51328*d)) ... {
 Ring bending stress, 6*F*e/(d*pi*h**2) ........... {
 Combined stress, 1.5*sqrt(s1**2+s2**2) ........... {
 Required cover thickness, D*sqrt(0.3*P/S) ........ {
                                                                               *
