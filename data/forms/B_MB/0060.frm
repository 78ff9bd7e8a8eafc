% High-pressure closure: the shear ring carrying the end force into the
% cylinder, its height against sqrt(9 F e / (0.8 pi Sy d)) (the rule holds
% its bending 6 F e / (d pi h^2) to 6 x 0.8 Sy / 9), the combined stress
% 1.5 sqrt(s1^2 + s2^2) against Sy, each with its verdict; the bolts, the
% cover thickness D sqrt(0.3 P/S), and the MAWPs of what is built by each
% check, the ring's the least of its three.



 HIGH-PRESSURE CLOSURE - SHEAR RING AND BOLTS
 Shear ring height, h ....... {             Lever arm, e ..... {
 Ring width ................. {             Number of bolts .. {
 Area of one bolt ........... {             Bolt stress, Sb .. {
 Ring height needed, sqrt(9*F*e/(Sy*2.51328*d)) ... {              {
 Ring bending stress, s2 = 6*F*e/(d*pi*h**2) ...... {
 Bending limit of the height rule, 6*0.8*Sy/9 ..... {
 Combined stress, 1.5*sqrt(s1**2+s2**2) ........... {
 Limit of the combined stress, Sy ................. {              {
 Required cover thickness, D*sqrt(0.3*P/S) ........ {
 Cover thickness, with allowance, rounded ......... {

 MAWP                          hot and corroded     new and cold
 Cover, S*(t-c)**2/(C*D**2) .. {                    {
 Groove wall, s1 at S*E ...... {                    {
 Ring, combined stress at Sy . {                    {
 Ring, s2 at the height rule . {                    {
 Shear ring and groove, least  {                    {
 Bolted gasket ............... {                    {
                                                                               *
