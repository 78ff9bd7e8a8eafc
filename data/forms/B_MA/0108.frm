% Bellows joint (VIII-1 26-6.6): fatigue evaluation.


 FATIGUE EVALUATION (26-6.6)
 Coefficient Cf ............................... {
 Meridional membrane stress, S5 ............... {
 Coefficient Cd ............................... {
 Meridional bending stress, S6 ................ {
 Total stress range, St ....................... {
 Fatigue strength reduction factor, Kg ........ {
 St at room-temperature modulus, St' ......... {
 Fatigue constant, Ko ......................... {
 Fatigue constant, So ......................... {
 Allowable cycles, Nalw = (Ko/(St' - So))^2 ... {
 Required cycles, Nspe ........................ {
