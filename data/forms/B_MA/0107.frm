% Bellows joint (VIII-1 26-6.5): in-plane instability due to internal pressure.


 IN-PLANE INSTABILITY (26-6.5)
 ------------------------------
 Allowable pressure, Psi ...................... {
 alpha = 1 + 2 d^2 + sqrt(1 - 2 d^2 + 4 d^4) ... {
 delta = S4/(3 S2,I) .......................... {
 P .................... {               <= Psi ................. {
 Equivalent diameter, Deq ..................... {
 Equivalent thickness, teq .................... {
 Moment of inertia of one convolution, I ...... {
