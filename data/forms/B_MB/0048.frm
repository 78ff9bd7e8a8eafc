% Fixed tubesheet, ASME VIII-1 UHX-13: materials of the tubesheet, shell,
% tubes and channel with the temperatures of the reported load case (the
% design temperatures in cases 1 to 4, the operating ones in cases 5 on),
% allowable stresses, moduli, Poisson ratios and expansion coefficients.


 MATERIALS - FIXED TUBESHEET (ASME VIII-1 UHX-13)
 ------------------------------------------------
 {                        Configuration {       Load case (UHX-13.4) {
 TUBESHEET {
 Temperature, T .........{               Metal temperature, T' ..{
 Allowable stress, S ....{               alpha x 1e6 at T, /deg .{
 Elastic modulus, E .....{               Mean alpha x 1e6, /deg .{
 Poisson's ratio, v ......{    {
 SHELL {
 Temperature, T .........{               Metal temperature, T's .{
 Allowable stress, Ss ...{               alpha x 1e6 at T, /deg .{
 Elastic modulus, Es ....{               Mean metal temp., Ts,m .{
 Poisson's ratio, vs ....{               Mean alpha,s,m x 1e6 ...{
 TUBES {
 Temperature, T .........{               Mean metal temp., Tt,m .{
 Allowable stress, St ...{               St at tubesheet temp. ..{
 Elastic modulus, Et ....{               Et at tubesheet temp. ..{
 Poisson's ratio, vt ....{               Mean alpha,t,m x 1e6 ...{
 Yield strength, Sy,t ...{
 CHANNEL {
 Temperature, T .........{               Metal temperature, T'c .{
