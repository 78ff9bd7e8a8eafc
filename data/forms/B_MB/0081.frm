% Double tubesheet, type 2: the differential axial expansion of the
% tubesheets across the gap, the force and the stress it gives.


 DOUBLE TUBESHEET - DIFFERENTIAL EXPANSION
 Differential expansion term, dL ...... {            {     /{
 dL/g ..................... {              limit 0.8*S {
 Axial force, F ........... {
 Axial stress, F/Ae ....... {
 Moment, M = dL*g/2 ....... {            {     /{
