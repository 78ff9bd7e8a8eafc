% U-tube tubesheet integral with the channel, ASME VIII-1 UHX-12.5:
% sigma_c,m = Pt Dc^2/(4 tc (Dc+tc)), sigma_c,b from kc, beta_c, delta_c
% and the rim moment; the total |sigma_c,m| + |sigma_c,b| against 1.5 Sc,
% or SPS,c for a case with the reduced modulus (UHX-12.6); the length
% 1.8 sqrt(Dc tc) of channel next to the tubesheet (UHX-12.5.10).


 CHANNEL STRESSES AT THE TUBESHEET (UHX-12.5)
 Minimum channel length in {     Corroded {               New {

 Load case                  1           2           3           4
 Membrane in {           {           {           {           {
 Bending in {            {           {           {           {
 Total in {              {           {           {           {
 Allowables in {
 1.5 Sc ................... {           {           {           {
 SPS,c .................... {           {           {           {
 {
