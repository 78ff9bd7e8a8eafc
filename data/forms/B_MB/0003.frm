% ASME VIII-1 UHX-14.5.10 and 14.5.11 axial tube stresses of the stationary
% tubesheet, load cases 1 to 4: pressures Pt, Ps, the buckling factor Fs,
% sigma,t,o at the tubesheet centre, sigma,t,1 with Ft,min and sigma,t,2 with
% Ft,max, the tube limit St (2 St in the operating cases) and the buckling
% limit Stb/Fs of a compressed tube ('-' when no limit applies).


 UHX-14 AXIAL TUBE STRESSES BY LOAD CASE
 Load case              1             2             3             4
 Tube side Pt...........{             {             {             {
 Shell side Ps..........{             {             {             {
 Factor Fs..............{             {             {             {
 sigma,t,o..............{             {             {             {
 sigma,t,1 (Ft,min).....{             {             {             {
 sigma,t,2 (Ft,max).....{             {             {             {
 Tube limit.............{             {             {             {
 Buckling limit.........{             {             {             {
