% Saddle design: the ribs and the web over the base plate. Fields: rib
% thickness twice, B less two rib thicknesses, the effective rib length rule
% and length, the loaded length, the line load q with its units, the lengths
% of ribs and web and the overhang, the bearing pressure, the overhang moment
% and stress with the allowable 2/3 S, the largest bending stress and its
% verdict, the web length required by the horizontal force and the web length.


 SADDLE DESIGN - RIBS AND WEB
 ----------------------------------------------------------------------------
 Rib thickness, tg ............................. {
 Rib thickness, tg ............................. {
 Base plate width less 2 tg .................... {
 Effective rib length rule ..................... {
 Effective rib length .......................... {
 Loaded length ................................. {
 Load per unit length, in { per {, q ............. {
 Ribs and web, sum of thicknesses .............. {
 Overhang of the base plate, e ................. {
 Bearing pressure, p ........................... {
 Overhang moment, p*e**2/6 ..................... {
 Overhang bending stress, 6*M/tb**2 ............ {
 Allowable, 2/3 S .............................. {
 Largest bending stress ........................ {
 Verdict ....................................... {
 Web length required by Fh ..................... {
 Web length .................................... {
