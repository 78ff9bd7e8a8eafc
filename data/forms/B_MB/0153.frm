% ASME VIII-1 UHX-13 fixed tubesheet with a kettle shell: the materials of
% the two shell bands (band 1 the kettle cylinder, band 2 the cone) with
% the shell temperature of the reported load case, the shell mean metal
% temperature, allowable stress, mean expansion coefficient, modulus and
% Poisson's ratio of each band.


 SHELL BANDS OF THE KETTLE SHELL - MATERIALS (ASME VIII-1 UHX-13)
 ----------------------------------------------------------------
 Band 1, kettle cylinder - material:
  {
   Shell temperature of the load case, Ts ......{
   Shell mean metal temperature, Ts,m ..........{
   Allowable stress, S1 ........................{
   Mean expansion coefficient, alpha 1 .........{           x 1e-6 per degree
   Modulus of elasticity, E1 ...................{
   Poisson's ratio, nu 1 .......................{
 Band 2, cone - material:
  {
   Shell temperature of the load case, Ts ......{
   Shell mean metal temperature, Ts,m ..........{
   Allowable stress, S2 ........................{
   Mean expansion coefficient, alpha 2 .........{           x 1e-6 per degree
   Modulus of elasticity, E2 ...................{
   Poisson's ratio, nu 2 .......................{
