% Support ring (AD 2000-Merkblatt S 3/4): the eccentricities of the
% support line and the shell line and the allowable ring load.


 SUPPORT RING - ECCENTRICITIES AND ALLOWABLE LOAD (AD 2000 S 3/4)

 Centroid offset of the section, e ............... {
 Shell line diameter, D_b ........................ {
 Diameter of the centroid line, D_e .............. {
 Eccentricity, psi_1 = (D_s - D_e)/D_c ........... {
 Eccentricity, psi_2 = (D_b - D_e)/D_c ........... {
 Allowable ring load from bending ................ {
 Allowable ring load from shear, 2 M_s ........... {
 Coefficient, c .................................. {
 Coefficient, beta ............................... {
 Allowable ring load, continuous support ......... {

 Page {  of {
