% Bellows joint (VIII-1 26-8.6, 26-8.7): fatigue and axial stiffness.



 Fatigue strength reduction factor, Kg ........ {
 St at room-temperature modulus, St' ......... {
 Fatigue constant, Ko ......................... {
 Fatigue constant, So ......................... {
 Allowable cycles, Nalw ....................... {
 Required cycles, Nspe ........................ {
 Coefficient B3 ............................... {
 Axial stiffness, Kb (26-8.7) ................. {
