% Lap-joint stub of a loose flange (Fig. 2-4(1)): the bolt load carried
% in shear by the stub, against the allowable stress of the stub material.


 LAP-JOINT STUB
 Stub material: {
 Bolt load, Wm1 ...........  {               Stub diameter ....  {
 Stub thickness ...........  {               Shear stress .....  {
 Allowable stress .........  {
