% Areas of the welds and the pad, the sum available and the area required,
% ASME VIII-1 UG-37(c) (UG-39(b) in a flat head).


 AREAS OF WELDS AND PAD, REQUIRED AREA (ASME VIII-1 UG-37)
 A41 = w41^2*fr3 (fr2 without pad), neck weld .... {
 A42 = w42^2*fr4, outer pad weld ................. {
 A43 = w43^2*fr2, inner weld ..................... {
 A4 = A41 + A42 + A43 ............................ {
 A5 = (Dp-d-2*tn)*te*fr4, pad .................... {
 Available, A1 + A2 + A3 + A4 + A5 ............... {
 Required, A = {                          ........ {
 Reinforcement by area: {
