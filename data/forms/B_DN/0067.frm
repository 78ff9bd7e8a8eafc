% Fixed tubesheet in the notation of the European rules (EN 13445-3
% clause 13, tubesheets of fixed-tubesheet exchangers).
% Shell and channel joint groups: lengths, forces, moments, stresses
% and ratios.


 SHELL AND CHANNEL GROUPS, EUROPEAN RULES
 Lengths l1, l2                        {                     {
 Lengths l3, l4                        {                     {
 Coefficient ................................{
 First group
   Temperature ....................{
   Stress C .......................{
   Ratio ..........................{
   Force ..........................{
   Moment .........................{
   Stress A .......................{
   Stress B .......................{
 Second group
   Temperature ....................{
   Stress C .......................{
   Ratio ..........................{
   Force ..........................{
   Moment .........................{
   Stress A .......................{
   Stress B .......................{
