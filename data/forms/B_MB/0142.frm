% ASME VIII-1 UHX-13.5 tubesheet deflections per load case, cases 1 to 8:
% w1 under Ft,min with the position x of Ft,min, w2 under Ft,max with the
% position x of Ft,max, w at the first point of the scan and the larger of
% w1 and w2 in magnitude, w = (Pe/kw) [(Xa^4/2)(Q3 Zw' + Zd') - Ft].


 TUBESHEET DEFLECTIONS PER LOAD CASE (ASME VIII-1 UHX-13.5)
 Load case   1       2       3       4       5       6       7       8
 Deflection w1 under Ft,min, unit: {
 w1 .........{       {       {       {       {       {       {       {
 x at Ft,min.{       {       {       {       {       {       {       {
 Deflection w2 under Ft,max, unit: {
 w2 .........{       {       {       {       {       {       {       {
 x at Ft,max.{       {       {       {       {       {       {       {
 Deflections w, unit: {
 w, first x .{       {       {       {       {       {       {       {
 w, larger ..{       {       {       {       {       {       {       {
