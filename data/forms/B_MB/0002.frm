% ASME VIII-1 UHX-14.4 load cases of the tubesheet: per case the pressures
% Pt, Ps and the effective pressure Pe (UHX-14.5.6), Q2, Q3 and Fm, the
% bending stress sigma and its limit, the required thickness for bending
% and the given thickness h; '***' marks the case that needs the thickest
% plate; the verdict of the governing bending check closes the page.
% Stationary tubesheet, four load cases, with the shear tau (UHX-14.5.9).


 UHX-14 LOAD CASES - STATIONARY TUBESHEET
 Pressures in {        lengths in {
 Load case              1             2             3             4
 Bolt load row in {
                        {             {             {             {
 Q2.....................{             {             {             {
 Bolt load W*...........{             {             {             {
 Q3.....................{             {             {             {
 Fm.....................{             {             {             {
 Tube side Pt...........{             {             {             {
 Shell side Ps..........{             {             {             {
 Pe.....................{             {             {             {
 sigma..................{             {             {             {
 sigma limit............{             {             {             {
 h, bending.............{             {             {             {
 tau....................{             {             {             {
 tau limit..............{             {             {             {
 h, shear...............{             {             {             {
 h used..................{             {             {             {
{
