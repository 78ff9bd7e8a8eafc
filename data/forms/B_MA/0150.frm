% Fixed tubesheet, UHX-13.5.10: the shell at its junction with the
% tubesheet, membrane stress sigma,s,m, bending stress sigma,s,b and total
% stress against the limit of the load case (1.5 S in the pressure-only
% cases, SPS,s otherwise). Stresses in the stress unit of the calculation.


 SHELL STRESSES AT THE TUBESHEET (ASME VIII-1 UHX-13.5.10)
 ---------------------------------------------------------
 Membrane stress, sigma,s,m .................... {
 {                     {
 Bending stress, sigma,s,b = 6 ks/ts**2 [
   {
   + 6 (1 - nu*^2)/E* (ao**3/h**3)(1 + h betas/2)(Pe (Zv + Zm Q1)
   + 2 Zm Q2/ao**2)] ........................... {
 Total stress, |sigma,s,m| + |sigma,s,b| ....... {
 Check: total <= {
                                 total ......... {
 Limit ......................................... {
{
