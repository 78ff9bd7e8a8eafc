% Support ring (AD 2000-Merkblatt S 3/4): the gussets under the ring
% load, their buckling reduction and the slenderness check.


 SUPPORT RING - GUSSETS (AD 2000 S 3/4)

 Load per gusset, F_g = F/n_g .................... {
 Allowable gusset stress, sigma_zul .............. {
 Gusset capacity, h_g sigma_zul t_g kappa ........ {
 Reduction factor, kappa ......................... {
 Strain, eps = 1000 sigma_zul/E .................. {
 Gusset ratio, y = l_g/h_g ....................... {
 Buckling coefficient, K = {                             {  {
 Largest buckling coefficient, K_max ............. {
 Gusset slenderness, h_g/t_1 ..................... {
 Limit, 10 sqrt(K_max/eps) ....................... {
 Slenderness {   limit, equation {

 Page {  of {
