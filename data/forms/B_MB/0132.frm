% U-tube tubesheet integral with the shell, ASME VIII-1 UHX-12.5:
% sigma_s,m = Ps Ds^2/(4 ts (Ds+ts)), sigma_s,b from ks, beta_s, delta_s
% and the rim moment; the total |sigma_s,m| + |sigma_s,b| against 1.5 Ss,
% or SPS,s for a case with the reduced modulus (UHX-12.6); the length
% 1.8 sqrt(Ds ts) of shell next to the tubesheet (UHX-12.5.10).


 SHELL STRESSES AT THE TUBESHEET (UHX-12.5)
 Minimum shell length in {     Corroded {               New {

 Load case                  1           2           3           4
 Membrane in {           {           {           {           {
 Bending in {            {           {           {           {
 Total in {              {           {           {           {
 Allowables in {
 1.5 Ss ................... {           {           {           {
 SPS,s .................... {           {           {           {
 {
