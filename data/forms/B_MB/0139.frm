% ASME VIII-1 UHX-13.5.10 shell axial membrane stress per load case of a
% fixed tubesheet, cases 1 to 8: its magnitude against the allowable of the
% case (the factor of the pressure cases shown), and where it is
% compressive the signed stress against the allowable axial compressive
% stress of the shell (UG-23(b)).


 SHELL AXIAL MEMBRANE STRESS PER LOAD CASE
 Stresses in {
 Load case   1       2       3       4       5       6       7       8
 |sigma,s,m|.{       {       {       {       {       {       {       {
 limit ......{       {       {       {       {       {       {       {
 Factor on the allowable of the pressure cases ........ {
 sigma,s,m ..{       {       {       {       {       {       {       {
 -compr.limit{       {       {       {       {       {       {       {
