% VIII-2 4.15.3.6: stiffening rings in the plane of the saddles: materials,
% allowables, ring dimensions and centroid distances, area and moment of
% inertia of the ring section with its shell strip.


 SADDLE SUPPORTS - ASME VIII-2 4.15: STIFFENING RINGS
 ----------------------------------------------------------------------------
 Shell material .............. {
 Ring material ............... {
 Ring allowable, Sr .......... {           Shell allowable, S  {
 Shell strip width ........... {           Ring thickness .... {
 Ring height ................. {
 Centroid to shell, c1 ....... {           Centroid to rim, c2 {
 Section area, A ............. {
 Moment of inertia, I ........ {
