% Double tubesheet, type 2: the differential axial expansion of the
% tubesheets across the gap, the shear stress it gives in the connecting
% element of thickness tg, the axial force and stress, the moment.


 DOUBLE TUBESHEET - DIFFERENTIAL EXPANSION
 Differential expansion term, dL ...... {            {     /{
 Shear stress, dL/tg ...... {              limit 0.8*S {
 Axial force, F ........... {
 Axial stress, F/Ae ....... {
 Moment, M = dL*g/2 ....... {            {     /{
