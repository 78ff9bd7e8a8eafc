% Tubesheet effective metal temperature of the controlling load case:
% the fluid temperatures, the face temperatures of the perforated plate, the
% mean metal temperature and the face temperatures of a plain plate.


 TUBESHEET METAL TEMPERATURE - CONTROLLING LOAD CASE
 Shell-side fluid temperature, Ts ........ {
 Tube-side fluid temperature, Tt ......... {
 Shell-side face (tube holes) ............ {
 Tube-side face (tube holes) ............. {
 Larger face temperature ................. {
 Mean metal temperature, T ............... {
 Shell-side face (plain plate) ........... {
 Tube-side face (plain plate) ............ {
 Larger face temperature (plain plate) ... {
