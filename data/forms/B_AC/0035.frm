% Allowable external loads of a nozzle on a cylindrical shell: the given
% loads against the allowable radial load Wa and moment Ma with the
% straight-line interaction W/Wa + M/Ma <= 1 (q = Wa/Ma).


 {
 Radial load, W .......... {             Moment, M1 ........... {
 Allowable load, Wa ...... {             Moment, M2 ........... {
 Radial load allowed with M1, Wa - M1 q ................... {
 Radial load allowed with M2, Wa - M2 q ................... {
 Moment allowed with W, (Wa - W)/q ........................ {
 Allowable moment, Ma .... {
                                                                 Page {  of {
