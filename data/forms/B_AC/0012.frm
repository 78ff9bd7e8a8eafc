% Opening reinforcement by area replacement, ASME VIII-1 UG-37: design
% data of the opening and of the host wall it is cut in. Thicknesses and
% limits in the corroded condition as the areas take them.


 {
 REINFORCEMENT OF OPENING (ASME VIII-1 UG-37)
 Design pressure, P ......... {             External pressure, Pe . {
 Design temperature, T ...... {             Sketch (Fig. UW-16.1) . {
 Host material: {

 Corrosion inside, c ........ {             Corrosion outside ..... {
 Allowable stress, Sv ....... {
 Outside diameter, OD ....... {             Radius {  ........... {
 Nominal thickness .......... {
 Limit parallel, L (UG-40) .. {
 Required thickness, tr ..... {             (UG-37(a), E = 1)
 Required for ext., tre ..... {             (UG-28, UG-37(d))
 Thickness used, t .......... {             E1 (UG-37(a)) ......... {
