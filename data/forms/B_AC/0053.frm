% Local stresses at a nozzle in a cylindrical shell by WRC Bulletin 107:
% the loads and the shell parameters gamma = Rm/T and beta, with the stress
% concentration factors Kn and Kb (WRC 107 Section 3.3).


 {
 {
 Radial load, P ........ {               Mean radius, Rm ...... {
 Circ. moment, Mc ...... {               Effective thick., T .. {
 Long. moment, ML ...... {               Nozzle radius, ro .... {
 Torsional moment, MT .. {               gamma = Rm/T ......... {
 Shear force, VC ....... {               beta = {           .. {
 Shear force, VL ....... {               beta1 = C1/Rm ........ {
                                         beta2 = C2/Rm ........ {
 {
 Membrane factor, Kn ..... {             Bending factor, Kb ... {
 Fillet length (Kn, Kb) .. {
                                                                 Page {  of {
