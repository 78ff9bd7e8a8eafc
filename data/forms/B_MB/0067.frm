% Support reactions of a horizontal vessel on two saddles under wind and
% seismic loads: longitudinal reactions from the end wind force and the
% seismic force over the saddle spacing, transverse reactions over the base.



 SADDLE REACTIONS FROM WIND AND SEISMIC LOADS
 Distance between the saddles  {            Base length ........... {
 Seismic force, Fp ........... {
 End area .................... {            Wind force on the end . {
 Longitudinal: seismic reaction {           wind reaction ......... {
 Projected area .............. {            Half the wind force ... {
 Transverse: seismic reaction  {            wind reaction ......... {
 Seismic reaction plus the vertical force .. {
 Seismic reaction less the vertical force .. {
 Seismic reaction ............ {            Wind reaction ......... {
 Governing load, the larger .. {
 {
                                                                               *
