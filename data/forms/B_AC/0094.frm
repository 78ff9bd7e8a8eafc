% Strengths of the nozzle attachment welds and of the neck wall, ASME VIII-1
% UG-41, UW-15(c) (weld stress factors) and UG-45(c) (neck wall in shear),
% and the strengths of the three failure paths.


 WELD AND NECK WALL STRENGTHS (ASME VIII-1 UG-41, UW-15(c))
 Allowable stresses:
   Neck fillet in shear, 0.49*min(Sn,Sp or Sv) ..... {
   Outer pad fillet in shear, 0.49*min(Sv,Sp) ...... {
   Groove weld in tension, 0.74*min(Sv,Sn) ......... {
   Neck wall in shear, 0.7*Sn ...................... {
 Strengths (pi/2 taken as 1.57):
   Neck fillet, 1.57*Do*w41*stress ................. {
   Neck wall, 1.57*(Do-tn)*tn*stress ............... {
   Groove weld, 1.57*Do*t*stress ................... {
   Outer pad fillet, 1.57*(Do+pad width)*w42*stress  {
 Path strengths:
   1-1 = {                + {                = {
   2-2 = {                + {                = {
   3-3 = {                + {                = {
