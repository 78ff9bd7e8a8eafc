% The shell under the design loads: pressures and the loads used. Fields:
% P, Ps (pressure); dead load D, F2 (force); Me, Mw (moment); F5, F6 (force).



 SHELL UNDER DESIGN LOADS - PRESSURES AND LOADS
 ----------------------------------------------

 Internal design pressure .............. P  {
 Static head ........................... Ps  {
 Dead load (negative: compression) ..... D  {
 Axial load of case 2 ................. F2  {
 Earthquake bending moment ............ Me  {
 Wind bending moment .................. Mw  {
 Axial load of case 5 ................. F5  {
 Axial load of case 6 ................. F6  {

 Combinations: 1 P+D; 2 P+D+F2; 3 P+D+F5; 4 0.9P+D+0.75(F2+F5);
 5 0.9P+D+max(Mw,0.7Me); 6 0.9P+D+0.75(F2+F5)+max(0.75Mw,0.525Me);
 7 0.6D+max(Mw,0.7Me) without pressure; 8 static head+D+F6.
