% ASME VIII-1 UHX-13.5.10 and 13.5.11, fixed tubesheet, per load case 1 to
% 8: the shell membrane, bending and total stress against its limit, and
% the same of the channel (configuration a only; dashes otherwise).


 SHELL AND CHANNEL STRESSES PER LOAD CASE
       Shell                               Channel
 Case  sig,s,m  sig,s,b  sig,s    limit    sig,c,m  sig,c,b  sig,c    limit
     {        {        {        {        {        {        {        {
 1   {        {        {        {        {        {        {        {
 2   {        {        {        {        {        {        {        {
 3   {        {        {        {        {        {        {        {
 4   {        {        {        {        {        {        {        {
 5   {        {        {        {        {        {        {        {
 6   {        {        {        {        {        {        {        {
 7   {        {        {        {        {        {        {        {
 8   {        {        {        {        {        {        {        {
