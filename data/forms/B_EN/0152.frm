% Base plate of a plain base ring: the thickness needed with bolt
% tension and from the bearing pressure alone.


 BASE PLATE OF THE BASE RING - THICKNESS

 Tension per anchor bolt, F_B .................... {
 Plate thickness needed with bolt tension ........ {
 Plate thickness needed from bearing alone ....... {
 Base plate thickness, t ......................... {

 "-": the load case does not arise (no uplift, or uplift)
