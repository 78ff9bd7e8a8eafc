% Saddle design: the web as a column under the axial load of its share of Q
% and the bending of its share of the horizontal force Fh (AISC interaction,
% effective length factor K = 2). Fields in the order of the lines.


 SADDLE DESIGN - WEB AS A COLUMN
 ----------------------------------------------------------------------------
 Web length, Lr ................................ {
 Rib spacing, s = B/(n - 1) .................... {
 Loaded area, s Lr ............................. {
 Axial load, P = s Lr Q/(B Lb) ................. {
 Section area, A = s tg + tw Lr ................ {
 Axial stress, fa = P/A ........................ {
 Moment of inertia, I = tw Lr**3/12 ............ {
 Radius of gyration, r = (I/A)**0.5 ............ {
 Column height, l .............................. {
 Slenderness, K l/r ............................ {
 Horizontal load per length, Fh/(2 B) .......... {
 Bending moment, M = s l Fh/(2 B) .............. {
 Extreme fibre distance, c = Lr/2 .............. {
 Bending stress, fb = M c/I .................... {
 Allowable compression, Fa (AISC, Fy = S) ...... {
 Allowable bending, Fb = 2/3 S ................. {
 Effective length factor, K .................... {
 Interaction, fa/Fa + fb/Fb .................... {
 Verdict ....................................... {
