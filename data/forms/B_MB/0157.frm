% Expanded tube-to-tubesheet joint, continued: thermal change PT of
% the interface pressure, Po + PT, and the shear yield 0.58 Sy,min
% of welded joints.


 EXPANDED JOINT, CONTINUED

 Thermal change of the pressure PT ..........{
 Po + PT ....................................{
 Shear yield 0.58 Sy,min ....................{
 {                                                                             U
