% Support ring (AD 2000-Merkblatt S 3/4): the largest bending and
% torsion moments and shear force between the supports and the
% angles (from the support) at which they act.


 SUPPORT RING - MOMENTS BETWEEN THE SUPPORTS (AD 2000 S 3/4)

 Half angle of the support pitch, pi/n (rad) ..... {
 Largest bending moment, M_b ......... {                 at {        deg
 Largest torsion moment, M_t ......... {                 at {        deg
 Largest shear force, Q .............. {                 at {        deg
 Bending moment, continuous support .............. {

 Page {  of {
