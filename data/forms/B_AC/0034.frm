% Allowable external loads of a nozzle on a cylindrical shell: the shell
% parameters, the three factor curves C1, C2, C3 at gamma and beta, the
% pressure stress Sp = 2 P (Rm - T/2)/T and the allowable radial load and
% moment.


 {
 gamma = Rm/T ............ {             beta = 0.875 ro/Rm ... {
 Curve factor, C1 ........ {             Curve factor, C2 ..... {
 Curve factor, C3 ........ {             Interaction factor ... {
 Pressure stress, Sp ..... {
 Allowable stress, S ..... {
 Sm = min(S, Sp) ......... {
 Allowable radial load, W = (Sy - Sm) Rm^2 / C1 ........... {
 Allowable moment, M2 = Sy Rm^2 ro / C2 ................... {
 Allowable moment, M3 = (Sy - Sm) Rm^2 ro / C3 ............ {
 Allowable radial load, Wa = max(W, 0) .................... {
 Allowable moment, Ma = max(min(M2, M3), 0) ............... {
                                                                 Page {  of {
