% Flanged extension of a tubesheet that serves as a flange for the bolting
% (ASME VIII-1 UHX-9.5, Appendix 2 moment form):
% h_r = sqrt(1.9 W hG/(S G)) for the operating bolt load with S at design
% temperature and the gasket-seating load with S at room temperature.


 TUBESHEET FLANGED EXTENSION (UHX-9.5)
 Gasket load reaction diameter, G ...... {
 Gasket moment arm, hG ................. {
                             Gasket seating          Operating
 Allowable stress, S ....... {                       {
 Temperature ............... {                       {
 Bolt load, W .. operating {               gasket seating {
 Required thickness, h_r = sqrt(1.9 W hG/(S G))
   operating ............... {
   gasket seating .......... {
 Required flanged-extension thickness, MAX ....... {
