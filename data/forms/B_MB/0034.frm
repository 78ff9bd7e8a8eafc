% Horizontal vessel on two saddles, Zick: tangential shear in the shell of a
% saddle near the head (A <= R/2), the circumferential stress at the horn of
% the saddle (S71 = -Q/(4*te*(b+1.56*sqrt(R*ts))) less the bending term; L
% against 8 R chooses the form), allowable -1.25 S, and the ring compression
% in the shell over the saddle S72 = -K5*Q/(te*(b+1.56 sqrt(R ts))) against
% 0.5 Sy. Fields: shear triple and verdict, the stress unit, the formula
% texts, the horn triple and verdict, the stress unit, the ring triple.


 SADDLE SUPPORTS - ZICK ANALYSIS: SHEAR, HORN AND RING COMPRESSION
 ----------------------------------------------------------------------------
 Tangential shear in the shell near the head (A <= R/2),
   S2 = K3*Q/(R*ts), K3 = sin(a)/pi*(a-sin(a)*cos(a))/(pi-a+sin(a)*cos(a))
                          Saddle 1        Saddle 2        Allowable
    S2, limit 0.8 S ..... {               {               {          {

 Stresses in {
 Circumferential stress at the horn of the saddle,
   S71 = -Q/(4*te*b2) - bending term, as follows (L against 8 R):
   {                                       {
                          Saddle 1        Saddle 2        Allowable
    S71, limit -1.25 S .. {               {               {          {

 Stresses in {
 Ring compression in the shell over the saddle, S72 = -K5*Q/(te*b2),
   K5 = (1+cos(a))/(pi-a+sin(a)*cos(a)); b2 by the S72 text above:
                          Saddle 1        Saddle 2        Allowable
    S72, limit 0.5 Sy ... {               {               {          {
