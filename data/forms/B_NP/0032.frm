% VIII-2 4.5.10: the geometry of a nozzle off the axis of a vessel wall.


 NOZZLE OFF THE AXIS (VIII-2 4.5.10)
 ----------------------------------------------------------------------------
 Nozzle inside radius, Rn ....... {
 Offset from axis, e ....... {
 Radius of the vessel, Di/2 ....... {
 Radius in plane of check, Rnc .. {
 Angle of vessel surface (deg) .... {
