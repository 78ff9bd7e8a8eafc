% Outside surface areas of the tubes: n pi d times the length of each part
% of the tube (inside the tubesheets, the effective length, the length of
% the given part and the U-bends).



 TUBE SURFACE AREAS (outside, n pi d L)
 Over the effective length ....... {
 Inside the front tubesheet ...... {
 Inside the rear tubesheet ....... {
 Over the given tube part ........ {
 Over the U-bends ................ {
                                                                               *
