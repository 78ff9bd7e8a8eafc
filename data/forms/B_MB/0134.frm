% Horizontal vessel on two saddles, Zick: pressure stresses and the
% longitudinal bending at the saddles and at mid-span (each with P*R/(2*ts)),
% against S*E; the tangential shear against 0.8 S. Rings at the saddles.
% Fields: P*R/(2*ts), the two head pressure stresses, the stress unit, then
% per stress saddle 1, saddle 2, allowable and verdict. Then the vessel not
% under internal pressure (empty, or at the external design pressure Pe):
% -Pe*R/(2*ts), the compressive bending at the saddles (bottom fibre, Zick's
% K1*) and at mid-span, each with -Pe*R/(2*ts), against the allowable
% longitudinal compressive stress of UG-23(b), the lesser of S and B
% (printed negative); factor A, factor B and that allowable.


 SADDLE SUPPORTS - ZICK ANALYSIS: LONGITUDINAL STRESSES AND SHEAR
 ----------------------------------------------------------------------------
 Longitudinal pressure stress, P*R/(2*ts) .... {
 Pressure stress of head 1, UG-32 ............ {
 Pressure stress of head 2, UG-32 ............ {

 Stresses in {              Saddle 1        Saddle 2        Allowable
 Longitudinal bending at the saddles, S1 (tension at the top):
   S1 = Q*A*(1-(1-A/L+(R**2-H**2)/(2*A*L))/(1+4*H/(3*L)))/(K1*R**2*ts)
    S1 + P*R/(2*ts) ..... {               {               {          {
 Longitudinal bending at mid-span, S1:
   S1 = Q*L/(4*pi*R**2*ts)*((1+2*(R**2-H**2)/L**2)/(1+4*H/(3*L))-4*A/L)
    S1 + P*R/(2*ts) ..... {               {               {          {
 Tangential shear in the shell stiffened by rings at the saddles, S2:
   S2 = 0.318*Q/(R*ts)*(L-2*A-H)/(L+H)
    S2, limit 0.8 S ..... {               {               {          {
 Compression, vessel not under internal pressure (empty, or at Pe):
   external pressure stress -Pe*R/(2*ts) ...... {
    At the saddles, K1* . {               {               {          {
    At mid-span ......... {               {               {          {
   UG-23(b): factor A = 0.125/(R/ts) ... {           factor B .. {
   Allowable compression, the lesser of S and B ... {
