% U-tube tubesheet, ASME VIII-1 UHX-12, configuration (d): gasketed on
% both sides; the diameters and thicknesses of shell and channel at the
% tubesheet (corroded).


 SHELL AND CHANNEL AT THE TUBESHEET, CONFIGURATION (d) (UHX-12.5.1)
 Shell inside diameter, Ds ......... {
 Channel inside diameter, Dc ....... {
 Shell thickness, ts ............... {
 Channel thickness, tc ............. {
