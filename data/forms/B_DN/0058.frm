% Fixed tubesheet in the notation of the European rules (EN 13445-3
% clause 13, tubesheets of fixed-tubesheet exchangers).
% Tubesheet coefficients, tube areas, temperatures and expansion
% coefficients, the bending and shear checks.


 COEFFICIENTS, EUROPEAN RULES

 Coefficient Xa .............................{
 Tube cross-section area a ..................{
 Tubed area a0 ..............................{
 Expansion coefficients per .................{
 Expansion coefficients shell / tubes              }          }
 Temperatures in ............................{
 Mean temperatures shell / tubes                   }          }
 Stiffness ratio |K| ........................{
 Pressure of the first case .................{
 Pressure of the second case ................{
 Stress ratio, percent ......................{
