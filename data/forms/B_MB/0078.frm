% ASME VIII-1 UHX-13.4 and UG-23(e) fixed tubesheet, shell with a band:
% the axial differential expansion of the banded shell and the yield,
% allowable and primary-plus-secondary limits of shell and channel.


 SHELL BAND LIMITS   {
 Axial differential expansion of the shell with bands, gamma .. {
 Shell yield strength, Sy,s ......................... {
 Channel yield strength, Sy,c ....................... {
 Shell allowable stress, Ss ......................... {
 Channel allowable stress, Sc ....................... {
 Shell limit, SPS,s = max(k Ss, 2 Sy,s) ............. {
 Channel limit, SPS,c = max(k Sc, 2 Sy,c) ........... {
