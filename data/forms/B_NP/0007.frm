% VIII-2 4.15.3.3: longitudinal membrane plus bending stresses at mid-span
% (sigma1 top, sigma2 bottom, eq. 4.15.6 and 4.15.7) and at the saddles
% (sigma3, sigma4, eq. 4.15.8 to 4.15.13) against the allowable stress S
% of the shell and, when compressive, against the compressive allowable
% Sc = kc*Ey*t/(16*Rm), not above S. Then the same sections with the vessel
% not under internal pressure (P = 0), with the external design pressure Pe
% where the vessel has one: sigma1 at the mid-span top and sigma4 (K1*, or
% 1 where the shell is stiffened) at the saddle bottom, against Sc.


 SADDLE SUPPORTS - ASME VIII-2 4.15: LONGITUDINAL STRESSES
 ----------------------------------------------------------------------------
 Pressure stress, P*Rm/(2*t) . {
 Stresses in {
                          Saddle 1        Saddle 2        S               Sc
 sigma1, mid-span top ... {               {               {          {
 sigma2, mid-span bottom  {               {               {          {
 sigma3, saddle top ..... {               {               {          {
 sigma4, saddle bottom .. {               {               {          {

 Not under internal pressure (P = 0; empty, or at the external pressure Pe):
 External pressure stress, -Pe*Rm/(2*t) ...... {
                          Saddle 1        Saddle 2        Sc         Verdict
 sigma1, mid-span top ... {               {               {          {
 sigma4, saddle bottom .. {               {               {          {
