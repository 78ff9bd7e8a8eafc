% VIII-2 4.5.10: the geometry of a nozzle off the axis of a formed head.


 NOZZLE OFF THE HEAD AXIS (VIII-2 4.5.10)
 ----------------------------------------------------------------------------
 Nozzle inside radius, Rn ....... {
 Offset from head axis, e ....... {
 Radius of the head, Di/2 ....... {
 Radius in plane of check, Rnc .. {
 Angle of head surface (deg) .... {
