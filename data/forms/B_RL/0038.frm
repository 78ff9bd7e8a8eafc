% Fixed tubesheet, VIII-2 4.18.8.4 step 9: the tube-to-tubesheet joint
% load Wt = pi tt (dt - tt) sigma,t,max against the allowable joint loads
% of the reported load case: the tube joint load given, the user's
% allowable joint load, Lmax of the joint type untested and tested; the
% smallest governs ('no load applies' when none is given).


 TUBE-TO-TUBESHEET JOINT LOAD
 Wt = sigma,t,max*Pi*(dt - tt)*tt
    = {          *Pi*({          - {          )*{
    = {
 Allowable joint loads:
 Tube joint load given ......................... {
 User's allowable joint load ................... {
 Lmax, joint not tested ........................ {
 Lmax, joint tested ............................ {
 Allowable joint load used, Lmax ............... {
 Check: Wt = {                   <= Lmax = {
