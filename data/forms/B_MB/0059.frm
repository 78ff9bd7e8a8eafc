% High-pressure closure of the front end (shear-ring closure): cylinder
% and cover under the end force F = 0.7854 P D^2; cover thickness
% t = D sqrt(0.3 P / S); cylinder stress at the ring groove.



 HIGH-PRESSURE CLOSURE - CYLINDER AND COVER
 Cylinder: {
 Cover ... {
 Design pressure, P ......... {             Inside diameter, D {
 Design temperature ......... {
 Allowable stress, S ........ {             Yield strength, Sy {
 Cylinder thickness ......... {             Outside diameter . {
 Groove allowance ........... {             D + 5/8 in ....... {
 Ring groove diameter, dg ... {             Shear t, rounded . {
 Cover factor, C ............ {             Corrosion allow. . {
 Stress at the groove, P*dg/(2*t)+0.6*P .... {
 End force, F = 0.7854*P*D**2 .............. {
 Cover shear thickness, F/(S*2.51328*D) .... {
                                                                               *
