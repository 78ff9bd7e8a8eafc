% Bellows joint (VIII-1 26-6.3): yield strength multiplier Ym from the forming strain.



 Ym = {
      {
 Ym by the polynomial ......................... {
 Ym used, 1 <= Ym <= 2 ........................ {
 Weld joint factor ............................ {
 Forming strain, Kf = sqrt(ec^2 + em^2) ........ {
