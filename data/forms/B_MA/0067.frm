% ASME VIII-1 UHX-14 floating tubesheet of configuration A (channel
% integral with the floating tubesheet): the channel stress sigma_c of the
% load cases against its limit (cases 1 to 3 when the factor factc is 1),
% the limits of cases 1 to 4 and factc (UHX-14.6); '***' marks the case
% of the largest tube stress.


 {                        {
 UHX-14 CHANNEL STRESSES BY LOAD CASE
 Load case   1       2       3       4       5       6       7       8
             {       {       {       {       {       {       {       {
 sigma_c.....{       {       {       {       {       {       {       {
 Limit used..{       {       {       {       {       {       {       {
 Limits, cases 1 to 4 {       {       {       {
 factc, cases 1 to 4  {       {       {       {
