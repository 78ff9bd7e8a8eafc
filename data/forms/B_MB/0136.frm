% Horizontal vessel on two saddles, Zick: stresses of the stiffening ring at
% each saddle, sigma = -K7*Q/A +/- K8*Q*Rm*c/I (c1 at the shell, c2 at the
% rim), with and without the pressure stress of the ring. Fields: the stress
% unit, then per stress saddle 1, saddle 2, allowable and verdict.


 SADDLE SUPPORTS - ZICK ANALYSIS: STRESSES IN THE STIFFENING RINGS
 ----------------------------------------------------------------------------
 Stresses in {              Saddle 1        Saddle 2        Allowable
 Ring at the shell, sigma_i = -K7*Q/A + K8*Q*Rm*c1/I:
    sigma_i ............. {               {               {          {
 Ring at the rim, sigma_o = -K7*Q/A - K8*Q*Rm*c2/I (|sigma_o| <= 0.5 Sy):
    sigma_o ............. {               {               {          {
 Ring compression over the saddle, K5*Q/A (allowable 0.5 Sy):
    K5*Q/A .............. {               {               {          {
 At the shell with pressure, sigma_i + P*R/(2*ts) (|..| <= 1.5 S*E):
    sigma_i + sigma_p ... {               {               {          {
 At the rim with pressure, sigma_o - sigma_p (|..| <= 0.9 Sy):
    sigma_o - sigma_p ... {               {               {          {
