% Lug or leg supports: the base plate in bending between the gussets, the
% line load moment 0.125 q L**2 or the uplift moment 0.25 F L, whichever is
% larger, and the stress 6M/(b t**2) against 0.9 Sy, with its verdict.


 LUG AND LEG SUPPORTS - BASE PLATE BENDING
 ----------------------------------------------------------------------------
 Largest load per support .... {           Uplift per support  {
 Base plate depth ............ {           Gusset thickness .. {
 Distance between gussets .... {           Loaded plate width  {
 Base plate thickness, t ..... {           Support height .... {
 Line load, q ................ {
 Bending moment, 0.125*q*L**2 .................. {
 Bending moment from uplift, 0.25*F*L .......... {
 Design bending moment, M ...................... {
 Bending stress, 6*M/(b*t**2) .................. {
 Bending stress .............. {           Allowable, 0.9 Sy . {
 Verdict ..................... {
