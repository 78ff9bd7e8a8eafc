% ASME VIII-1 UHX-13.5.9 tube forces per load case of a fixed tubesheet,
% cases 1 to 8: the smallest and the largest axial tube force coefficient
% Ft,min and Ft,max over the tubesheet radius, the tube stresses sigma,t,1
% and sigma,t,2 under them with their positions x, and the tube limits St
% (tension) and Stb (buckling).


 TUBE FORCES PER LOAD CASE (ASME VIII-1 UHX-13.5.9)
 Load case   1       2       3       4       5       6       7       8
 Ft,min .....{       {       {       {       {       {       {       {
 Ft,max .....{       {       {       {       {       {       {       {
 sigma,t,1 ..{       {       {       {       {       {       {       {
 x at Ft,min.{       {       {       {       {       {       {       {
 sigma,t,2 ..{       {       {       {       {       {       {       {
 x at Ft,max.{       {       {       {       {       {       {       {
 St .........{       {       {       {       {       {       {       {
 Stb ........{       {       {       {       {       {       {       {
