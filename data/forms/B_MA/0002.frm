% Tubesheet effective metal temperature of the reported load case: the
% fluid temperatures, the faces of the perforated plate (fin solution),
% the mean, and the faces of the plain plate.


 TUBESHEET METAL TEMPERATURE - RESULTS OF THE LOAD CASE
 ------------------------------------------------------
 Shell-side temperature, Ts ............ {
 Tube-side temperature, Tt ............. {
 Perforated plate, shell-side face ..... {
 Perforated plate, tube-side face ...... {
 Perforated plate, larger face ......... {
 Mean temperature, (Ts + Tt)/2 ......... {
 Plain plate, shell-side face .......... {
 Plain plate, tube-side face ........... {
 Plain plate, larger face .............. {
