% Tubesheet effective metal temperature: the ligaments between the tube
% holes act as fins heated by the tube-side fluid in the bore and cooled
% by the shell-side fluid; m = sqrt((S/A) Bi) with Bi = ht L / k, and the
% fin factor U; the plain plate conducts by k / L.


 TUBESHEET METAL TEMPERATURE - DATA
 ----------------------------------
 Shell-side film coefficient, hs ....... {
 Tube-side film coefficient, ht ........ {
 Tubesheet conductivity, k ............. {
 Tubesheet thickness, L ................ {
 Tubesheet thickness, h ................ {
 Tube pitch, p ......................... {
 Tube inside diameter, d ............... {
 Conductance of the plate, k / L ....... {
 Metal area of a pitch cell, A = {
                                         {
 Bore surface of a pitch cell, S = {
                                         {
 Fin parameter, m = sqrt((S/A) Bi) ..... {
 Fin factor, U ......................... {
