% Support ring (AD 2000-Merkblatt S 3/4): the ring load, the
% allowable ring stress (reduced for the pressure in sections 2 and
% 3), the section moduli and the moment capacities.


 SUPPORT RING - LOAD AND CAPACITIES (AD 2000 S 3/4)

 Ring load, F = 4 M/D_s + W ...................... {
 Allowable ring stress, sigma_zul = fT = K/S ..... {
    sigma_zul = {
 Allowable ring stress with pressure, sigma_zul .. {
 Section area, A_T ............................... {
 Torsion modulus of the section, W_t ............. {
 Bending modulus of the section, W_b ............. {
 Shear term of the section, W_s .................. {
 Torsion moment capacity, sigma_zul W_t .......... {
 Bending moment capacity, sigma_zul W_b .......... {
 Shear force capacity, sigma_zul W_s ............. {

 Page {  of {
