% Saddle design: the outer ribs as columns under their share of Q and of the
% horizontal force Fh (AISC interaction, K = 2). Fields in the order of the
% lines.


 SADDLE DESIGN - OUTER RIBS AS COLUMNS
 ----------------------------------------------------------------------------
 Loaded area, s Lr/2 ........................... {
 Axial load, P = (s Lr/2) Q/(B Lb) ............. {
 Section area, A = tw Lr + tg s/2 .............. {
 Axial stress, fa = P/A ........................ {
 Column height, l .............................. {
 Slenderness, K l/r ............................ {
 Horizontal load per length, Fh/(2 B) .......... {
 Bending moment, M = (s/2) l Fh/(2 B) .......... {
 Extreme fibre distance, c = Lr/2 .............. {
 Bending stress, fb = M c/I .................... {
 Allowable compression, Fa (AISC, Fy = S) ...... {
 Allowable bending, Fb = 2/3 S ................. {
 Interaction, fa/Fa + fb/Fb .................... {
 Verdict ....................................... {
