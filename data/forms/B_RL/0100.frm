% U-tube tubesheet, ASME VIII-2 4.18.7, configuration d: gasketed on
% both sides; the diameters and thicknesses of shell and channel at the
% tubesheet (corroded).


 SHELL AND CHANNEL AT THE TUBESHEET, CONFIGURATION d (VIII-2 4.18.7)
 Shell inside diameter, Ds ......... {
 Channel inside diameter, Dc ....... {
 Shell thickness, ts ............... {
 Channel thickness, tc ............. {
