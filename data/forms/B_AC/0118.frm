% Areas of the welds and the pad against the required area, ASME VIII-1
% UG-37(c), and the two-thirds rule of a large opening, Appendix 1-7(a):
% two-thirds of A within L' of the opening's axis.


 AREAS OF WELDS AND PAD, REQUIRED AREA (ASME VIII-1 UG-37)
 A41 = w41^2*fr3 (fr2 without pad), neck weld .... {
 A42 = w42^2*fr4, outer pad weld ................. {
 A43 = w43^2*fr2, inner weld ..................... {
 A4 = A41 + A42 + A43 ............................ {
 A5 = (Dp-d-2*tn)*te*fr4, pad .................... {
 Available, A1 + A2 + A3 + A4 + A5 ............... {
 Required, A = {                          ........ {
 Reinforcement by area: {

 LARGE OPENING, TWO-THIRDS RULE (ASME VIII-1 1-7(a))
 Limit L' = max(0.75*d, d/2+tn+t) ................ {
 Pad diameter counted within 2*L' ................ {
 A1 within L' .................................... {
 Available within L' ............................. {
 {                                  .............. {
 Two-thirds rule: {
