% Local stresses at a nozzle in a spherical shell or formed head by WRC
% Bulletin 107: the loads and the shell parameters rm/t, T/t and U, with the
% stress concentration factors Kn and Kb (WRC 107 Section 3.3).


 Radial load, P ........ {               Mean radius, Rm ...... {
 Moment, M1 ............ {               Effective thick., T .. {
 Moment, M2 ............ {               Nozzle radius, ro .... {
 Torsional moment, MT .. {               Nozzle mean rad., rm   {
 Shear force, V1 ....... {               Nozzle thickness, t .. {
 Shear force, V2 ....... {
 {          .............. {
 T/t ..................... {
 U = {                    .. {
 Membrane factor, Kn ..... {             Bending factor, Kb ... {
 Fillet length (Kn, Kb) .. {
