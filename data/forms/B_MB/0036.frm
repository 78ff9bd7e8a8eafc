% Lug or leg supports of a vertical vessel: materials, design data, loads and
% the local shell stress at a support (the base plate depth the local stress
% needs by the coefficient of the support configuration). Fields in the
% order of the lines, left column first.


 LUG AND LEG SUPPORTS - DESIGN DATA AND LOADS
 ----------------------------------------------------------------------------
 Support material ............ {
 Shell material .............. {
 Design pressure, P .......... {           Design temp., T ... {
 Shell outside radius ........ {           Support allowable . {
 Shell outside diameter ...... {           Shell allowable, S  {
 Shell thickness less c ...... {           Shell coefficient . {
 Vessel weight, W ............ {           Gusset thickness .. {
 Wind/seismic load ........... {           Total vertical load {
 Base plate depth ............ {           Base plate thick. . {
 Number of supports, n ....... {           Wear plate thick. . {
 Lever arm of the load ....... {           Base plate width .. {
 Distance between gussets .... {           Support yield, Sy . {
 Support height .............. {           Support projection  {
 Shell t for P at 1.25 S ..... {           Load factor ....... {
 Pressure stress in shell .... {
 Base plate depth required by the local stress . {
