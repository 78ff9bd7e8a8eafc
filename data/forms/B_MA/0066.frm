% ASME VIII-1 UHX-14 stresses of the load cases: tube stresses sigma,t,o,
% sigma,t,1 (with Ft,min) and sigma,t,2 (with Ft,max), UHX-14.5.10, with
% the tube limit and the buckling limit, the shell stress sigma_s against
% its limit with the factor facts (UHX-14.6), the channel stress sigma_c
% against its limit, and for cases 1 to 4 the factor factc; '***' marks
% the case of the largest tube stress.


 {                        {
 UHX-14 STRESSES BY LOAD CASE
 Load case   1       2       3       4       5       6       7       8
             {       {       {       {       {       {       {       {
 sigma,t,o...{       {       {       {       {       {       {       {
 sigma,t,1...{       {       {       {       {       {       {       {
 sigma,t,2...{       {       {       {       {       {       {       {
 Tube limit..{       {       {       {       {       {       {       {
 Buckling lim{       {       {       {       {       {       {       {
 sigma_s.....{       {       {       {       {       {       {       {
 Shell limit.{       {       {       {       {       {       {       {
 facts.......{       {       {       {       {       {       {       {
 sigma_c.....{       {       {       {       {       {       {       {
 Channel lim.{       {       {       {       {       {       {       {
 factc, cases 1 to 4 {       {       {       {
