% ASME VIII-1 UHX-13 fixed tubesheet, the operating load cases 9 to 13
% given case by case: the tube stresses at Ft,min and Ft,max (UHX-13.5.9)
% against St and Stb, the shell total stress (UHX-13.5.10) and the channel
% total stress (UHX-13.5.11) against their limits, in the stress unit of
% the load-case summary. "***" marks the largest stress of tubes, shell and
% channel over all thirteen load cases.


 STRESSES OF LOAD CASES 9 TO 13 (ASME VIII-1 UHX-13)
 Load case     9            10           11           12           13
 Description   {            {            {            {            {
 Tubes         {            {            {            {            {
 sigma,t,1 ....{            {            {            {            {
 sigma,t,2 ....{            {            {            {            {
 St ...........{            {            {            {            {
 Stb ..........{            {            {            {            {
 Shell         {            {            {            {            {
 sigma,s ......{            {            {            {            {
 limit ........{            {            {            {            {
 Channel       {            {            {            {            {
 sigma,c ......{            {            {            {            {
 limit ........{            {            {            {            {
