% Saddle reactions from the loads of the second method: longitudinal over
% the saddle spacing, transverse over the base length (3 F h / b).



 SADDLE REACTIONS - SECOND METHOD
 Distance between the saddles ... {
 Base length .................... {
 Lever arm of the loads ......... {
 Longitudinal seismic reaction .. {
 Longitudinal wind reaction ..... {
 Transverse seismic reaction .... {
 Transverse wind reaction ....... {
 Governing load ................. {
 {
                                                                               *
