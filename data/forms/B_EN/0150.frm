% Buckling of the skirt in axial compression (EN 13445-3 16.14): the
% yield limit sigma_e (8.4.2 or, for austenitic steels, 8.4.3), the
% parameter K, the factor alpha by D_Z/e_Z, the ratio sigma_c/sigma_e
% by alpha K and the allowable axial force and moment.


 BUCKLING OF THE SKIRT (EN 13445-3 16.14)
 Full weight of the vessel, W .................... {
 Overturning moment, M ........................... {
 Yield strength of the skirt, Rp0.2/T ............ {
 Modulus of elasticity, E ........................ {
 sigma_e = {                 .......... {                    eq. {
 Parameter, K = 1.21 e_Z E/(D_Z sigma_e) ......... {
 {            alpha = {
 Factor alpha ........................ {                     eq. {
 {              ratio = {
 Ratio sigma_c/sigma_e ............... {                     eq. {
 Allowable compressive stress, sigma_c ........... {
 Allowable axial force, F_a = pi e_Z D_Z sigma_c . {
 Allowable moment, M_a = pi/4 e_Z D_Z^2 sigma_c .. {
