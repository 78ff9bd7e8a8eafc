% Bellows joint (VIII-1 26-7.6): fatigue evaluation.


 FATIGUE EVALUATION (26-7.6)
 Meridional membrane stress, S5 ............... {
 Meridional bending stress, S6 ................ {
 Total stress range, St ....................... {
 Fatigue strength reduction factor, Kg ........ {
 St at room-temperature modulus, St' ......... {
 Fatigue constant, Ko ......................... {
 Fatigue constant, So ......................... {
 Allowable cycles, Nalw ....................... {
 Required cycles, Nspe ........................ {
