% High-pressure closure of the front end (shear-ring closure): cylinder
% and cover under the end force F = 0.7854 P D^2; cover thickness
% t = D sqrt(0.3 P / S); the cylinder under its ring groove, on the wall
% left there (corroded), against S E of its seam, with the verdict.



 HIGH-PRESSURE CLOSURE - CYLINDER AND COVER
 Cylinder: {
 Cover ... {
 Design pressure, P ......... {             Inside diameter, D {
 Design temperature ......... {             Joint eff., E .... {
 Allowable stress, S ........ {             Yield strength, Sy {
 Cylinder thickness ......... {             Outside diameter . {
 Groove allowance ........... {             {                  {
 Ring groove diameter, dg ... {             Shear t, rounded . {
 Cover factor, C ............ {             Corrosion allow. . {
 Wall under the groove, t = (OD-dg)/2-c .... {
 Stress at the groove, P*dg/(2*t)+0.6*P .... {
 Allowable at the groove, S*E .............. {                {
 End force, F = 0.7854*P*D**2 .............. {
 Cover shear thickness, F/(S*2.51328*D) .... {
                                                                               *
