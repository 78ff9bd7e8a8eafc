% Saddle design: the wear plate and the anchor bolts. Fields: required and
% actual wear plate width and thickness; bolt material; the uplift reaction
% of a saddle, F*h/s (F the longitudinal wind or seismic force, h the axis
% height, s the saddle spacing) and half the operating weight W/2; bolt diameter,
% root area, allowable, number per saddle, yield, the shear factor, a given
% shear allowable with its note; uplift and shear per bolt, the allowable
% shear load with the verdict, wind/seismic load, overturning moment,
% eccentricity M/Q, B/6 and the bolt tension of the eccentric load.


 SADDLE DESIGN - WEAR PLATE AND ANCHOR BOLTS
 ----------------------------------------------------------------------------
 Wear plate width, req. ...... {           Actual ............ {
 Wear plate thick., req. ..... {           Actual ............ {
 Anchor bolt material ........ {
 Uplift reaction, F*h/s ...... {           Half weight, W/2 .. {
 Bolt diameter ............... {           Root area ......... {
 Bolt allowable stress ....... {
 Bolts per saddle ............ {
 Bolt yield strength ......... {
 Bolt shear factor ........... {
 {                      given shear allowable ....... {
 Uplift/bolt, (F*h/s-W/2)/n .. {           Shear per bolt .... {
 Allowable shear load ........ {           Verdict ........... {
 Wind/seismic load ........... {           Overturning moment  {
 Eccentricity, M/Q ........... {           B/6 ............... {
 Bolt tension, eccentric load  {
