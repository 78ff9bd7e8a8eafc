% ASME VIII-2 4.18.8 stresses per load case of a fixed tubesheet, cases 1
% to 8: the tube stresses at Ft,min and Ft,max (step 9) against St and
% Stb; the shell total stress (step 10) and the channel total stress
% (step 11, configuration a) against their limits, with SPS,s and SPS,c
% of the pressure cases 1 to 4, and the factors facts, factc of the
% elastic-plastic procedure limited to 1. "***" marks the largest stress of
% tubes, shell and channel.


 VIII-2 STRESSES PER LOAD CASE - {                        CONFIGURATION {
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
