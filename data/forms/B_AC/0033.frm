% Allowable external loads of a nozzle on a cylindrical shell (local
% loads by factor curves): data of the shell that carries the nozzle and of
% the nozzle. T = t - c + te is the effective shell thickness and Rm =
% (D - t + c)/2 the mean radius of the shell.


 Nozzle .................. {
 Shell carrying it ....... {
 Shell material .......... {
 Design pressure, P ...... {             Design temperature ... {
 Factor (1 if not given)   {
 Allowable stress, S ..... {             Yield strength, Sy ... {
 Corrosion allow., c ..... {             Further allowance .... {
 Shell outside diam., D .. {             Mean radius, Rm ...... {
 Shell thickness, t ...... {
 Nozzle outside diam. .... {             Nozzle radius, ro .... {
 Pad thickness, te ....... {             Effective thick., T .. {
                                                                 Page {  of {
