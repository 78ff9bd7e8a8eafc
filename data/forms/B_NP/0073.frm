% Section of the shell for compressive stresses (VIII-2 4.4.12). Fields: A,
% Z (with units); fh, fq (stress); rg (length); Mx.



 SHELL UNDER DESIGN LOADS - COMPRESSIVE STRESSES (ASME VIII-2 4.4.12)
 -------------------------------------------------------------------
 Metal area, pi/4 (Do^2 - Di^2) ......... A  {
 Section modulus, pi(Do^4-Di^4)/(32 Do) .. Z  {
 Hoop stress, Do |pe|/(2 tc) ........... fh  {
 End-pressure stress, |pe| pi Di^2/(4A) . fq  {
 Radius of gyration, 0.25 sqrt(Do^2+Di^2) rg  {
 Shell parameter, Lu/sqrt(Ro tc) ........ Mx  {
