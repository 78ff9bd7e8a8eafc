% Bellows joint (VIII-1 26-7.3, 26-7.4): reinforcing member and column instability.



 Reinforcing member, S2' ..................... {
 Ring joint factor, Cwr ....................... {
 S2' .................. {               <= Cwr Sr .............. {
 Column instability, Psc = 0.3 pi Kb/(N q) .... {
 P .................... {               <= Psc ................. {
 Equivalent diameter, Deq ..................... {
 Equivalent thickness, teq .................... {
 Moment of inertia of one convolution, I ...... {
