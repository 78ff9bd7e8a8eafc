% Saddle design: the ribs and the web over the base plate (strip method).
% Fields: rib thickness twice, B less two rib thicknesses, the effective rib
% length rule and length, the loaded length, the line load q with its units
% (force unit, length unit, value; in rich text the value first), 3 tg + tb,
% the overhang e, the bearing pressure (the line load q spread evenly under
% the ribs, 3 tg + tb, and falling linearly to nothing across the overhang
% e, hence the e/2), the root moment per unit width of that triangular
% pressure, p e**2/6,
% and its stress with the allowable 2/3 S, the largest bending stress of the
% saddle and its verdict, the web length required by Fh and the web length.


 SADDLE DESIGN - RIBS AND WEB
 ----------------------------------------------------------------------------
 Rib thickness, tg ............................. {
 Rib thickness, tg ............................. {
 Base plate width less 2 tg .................... {
 Effective rib length rule ..................... {
 Effective rib length, S ....................... {
 Loaded length, S + B - 2 tg ................... {
 Load per unit length q, in {      per {     ... {
 Ribs and base plate, 3 tg + tb ................ {
 Overhang, e = Lb - (3 tg + tb) ................ {
 Bearing pressure, p = q/(3 tg + tb + e/2) ..... {
 Overhang moment/width, p*e**2/6 (p to 0 on e) . {
 Overhang bending stress, 6 M/tb**2 ............ {
 Allowable, 2/3 S .............................. {
 Largest bending stress ........................ {
 Verdict ....................................... {
 Web length required by Fh ..................... {
 Web length .................................... {
