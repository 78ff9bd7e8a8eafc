% Horizontal vessel on two saddles, Zick: tangential shear in a head that
% stiffens the shell (A <= R/2), S3 = K3*Q/(R*th), and the additional
% stress in the head, S4 = K4*Q/(R*th), with the head pressure stress,
% against 1.25 S. Fields: stress unit; the shear triple and verdict; stress
% unit; S4 of each saddle, the stress unit, S4 + pressure stress of each
% saddle, the allowable and the verdict.


 SADDLE SUPPORTS - ZICK ANALYSIS: STRESSES IN THE HEADS
 ----------------------------------------------------------------------------
 Stresses in {
 Tangential shear in the head, S3 = K3*Q/(R*th):
                          Saddle 1        Saddle 2        Allowable
    S3, limit 0.8 S ..... {               {               {          {

 Stresses in {
 Additional stress in the head, S4 = K4*Q/(R*th),
   K4 = 3/8*sin(a)**2/(pi-a+sin(a)*cos(a)):
                          Saddle 1        Saddle 2
    S4 .................. {               {
 Head stress with pressure, S4 + P*D/(2*th) (stresses in {
                          Saddle 1        Saddle 2        Allowable
    S4 + pressure ....... {               {               {          {
