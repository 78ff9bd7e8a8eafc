% ASME VIII-1 UHX-13 stresses per load case of a fixed tubesheet, cases 1
% to 8: the tube stresses at Ft,min and Ft,max (UHX-13.5.9) against St and
% Stb; the shell total stress (UHX-13.5.10) and the channel total stress
% (UHX-13.5.11, configuration a) against their limits, with SPS,s and SPS,c
% of cases 1 to 4 (0 for a case without a shell limit), and the
% elastic-plastic factors facts, factc (UHX-13.7) limited to 1. "***" marks
% the largest stress of tubes, shell and channel.


 STRESSES PER LOAD CASE - {                        CONFIGURATION {
 Stresses in {           Load case 1 to 8
 Tubes       {       {       {       {       {       {       {       {
 sigma,t,1...{       {       {       {       {       {       {       {
 sigma,t,2...{       {       {       {       {       {       {       {
 St .........{       {       {       {       {       {       {       {
 Stb ........{       {       {       {       {       {       {       {
 Shell       {       {       {       {       {       {       {       {
 sigma,s ....{       {       {       {       {       {       {       {
 limit ......{       {       {       {       {       {       {       {
 SPS,s ......{       {       {       {
 Channel     {       {       {       {       {       {       {       {
 sigma,c ....{       {       {       {       {       {       {       {
 limit ......{       {       {       {       {       {       {       {
 SPS,c ......{       {       {       {
 facts ......{       {       {       {
 factc ......{       {       {       {
