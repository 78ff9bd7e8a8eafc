% Fixed tubesheet in the notation of the European rules (EN 13445-3
% clause 13, tubesheets of fixed-tubesheet exchangers).
% Temperatures of the tubesheet.


 TEMPERATURES, EUROPEAN RULES

 Tubesheet temperature, shell side ..........{
 Tubesheet temperature, tube side ...........{
