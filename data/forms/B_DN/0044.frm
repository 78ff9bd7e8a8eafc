% Fixed tubesheet in the notation of the European rules (EN 13445-3
% clause 13, tubesheets of fixed-tubesheet exchangers).
% Flanged extension of the tubesheet.


 FLANGED EXTENSION, EUROPEAN RULES                    {

 Outside diameter of the extension ..........{
 Inside diameter ............................{
 Thickness of the extension .................{
 Pressure on the extension ..................{
 Factor 1 ...................................{
 Factor 2 ...................................{
 Factor 3 ...................................{
 Factor 4 ...................................{
 Required thickness .........................{
