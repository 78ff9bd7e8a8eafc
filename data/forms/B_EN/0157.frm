% Base plate under chairs on a continuous top ring: the thickness
% needed with bolt tension and from the bearing pressure alone.


 BASE PLATE UNDER THE CHAIRS - THICKNESS

 Tension per anchor bolt, F_B .................... {
 Plate thickness needed with bolt tension ........ {
 Plate thickness needed from bearing alone ....... {
 Base plate thickness, t ......................... {

 "-": the load case does not arise (no uplift, or uplift)
