% Division 2 cone-to-cylinder junction, small end (ASME VIII-2 4.3.11): the
% shear factor of the line force. Field: K8 (with its unit kind).



 DIVISION 2 CONE JUNCTION - SMALL-END SHEAR FACTOR (ASME VIII-2 4.3.11)
 ----------------------------------------------------------------------

 Shear factor from line force ........ K8  {

 K8 = cubic(ln H_S, ln tan alpha).
