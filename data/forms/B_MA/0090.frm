% Bellows joint (VIII-1 26-6.7): axial stiffness.


 AXIAL STIFFNESS (26-6.7)
 C1 = q/(2 w) ................................. {
 C2 = q/(2.2 sqrt(Dm tp)) ..................... {
 Coefficient Cf ............................... {
 Axial stiffness, Kb .......................... {
