% Saddle design: the web as a column under the axial load of its share of Q
% and the bending of its share of the horizontal force (AISC interaction,
% effective length factor K = 2). Fields in the order of the lines.


 SADDLE DESIGN - WEB AS A COLUMN
 ----------------------------------------------------------------------------
 Web length .................. {           Rib spacing, G .... {
 Loaded area ................. {           Axial load, P ..... {
 Section area, A ............. {           Axial stress, fa .. {
 Moment of inertia, I ........ {           Radius of gyration  {
 Column height, l ............ {           Slenderness K*l/r . {
 Horizontal load share ....... {           Bending moment, M . {
 Extreme fibre dist., c ...... {           Bending stress, fb  {
 Allowable comp., Fa ......... {           Allowable bending . {
 Effective length, K ......... {           fa/Fa + fb/Fb ..... {
 Verdict ..................... {
