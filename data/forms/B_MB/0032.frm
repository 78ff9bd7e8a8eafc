% Horizontal vessel on two saddles: geometry and saddle loads of the stress
% analysis by L. P. Zick, "Stresses in large horizontal cylindrical pressure
% vessels on two saddle supports" (Welding Journal Research Supplement, 1951).
% Fields: materials; R, loads, L, alpha, beta, Delta; ts, tw, c, te, b,
% b + 1.56 sqrt(R ts), b1, theta; P, Di, E, Eh, th1, th2, Dh, ch; Q, A and H
% of each saddle with the unit; the end of the span L at each saddle (a
% tubesheet or a head taken flat, H = 0, or a formed head of depth H); A/R
% and the horn coefficient of each saddle.


 SADDLE SUPPORTS - ZICK ANALYSIS: GEOMETRY AND LOADS
 ----------------------------------------------------------------------------
 Saddle material ............. {
 Wear plate material ......... {
 Shell mean radius, R ........ {           Total saddle load . {
 Weight on the saddles ....... {           Wind/seismic load . {
 Tangent length, L ........... {
 alpha (rad) ... {           beta (deg) .... {           Delta (rad) ... {
 Shell thickness, new ........ {           Wear plate, tw .... {
 Shell corrosion, c .......... {           te = t - c + tw ... {
 Saddle width, b ............. {           b+1.56*sqrt(R*ts) . {
 Wear plate width, b1 ........ {           Saddle angle, theta {
 Design pressure, P .......... {           Shell ID, Di ...... {
 Shell joint eff., E ......... {           Head joint eff., Eh {
 Head thickness, th1 ......... {           Head thickness, th2 {
 Head diameter, Dh ........... {           Head corrosion, ch  {

                          Saddle 1        Saddle 2
 Saddle load, Q ......... {               {               {
 Distance to tangent, A . {               {               {
 Head depth, H .......... {               {               {
 End of the span L ...... {               {
 Ratio A/R .............. {               {
 Horn coefficient, K7 ... {               {
