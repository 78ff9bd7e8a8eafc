% High-pressure closure: the shear ring carrying the end force into the
% cylinder, its bending 6 F e / (d pi h^2) and the combined stress
% 1.5 sqrt(s1^2 + s2^2) against Sy with the verdict; the bolts, the cover
% thickness D sqrt(0.3 P/S), and the MAWPs of what is built.



 HIGH-PRESSURE CLOSURE - SHEAR RING AND BOLTS
 Shear ring height, h ....... {             Lever arm, e ..... {
 Ring width ................. {             Number of bolts .. {
 Area of one bolt ........... {             Bolt stress, Sb .. {
 Ring height needed, sqrt(9*F*e/(Sy*2.51328*d)) ... {
 Ring bending stress, 6*F*e/(d*pi*h**2) ........... {
 Combined stress, 1.5*sqrt(s1**2+s2**2) ........... {
 Limit of the combined stress, Sy ................. {              {
 Required cover thickness, D*sqrt(0.3*P/S) ........ {
 Cover thickness, with allowance, rounded ......... {

 MAWP                          hot and corroded     new and cold
 Cover, S*(t-c)**2/(C*D**2) .. {                    {
 Shear ring and groove ....... {                    {
 Bolted gasket ............... {                    {
                                                                               *
