% Running maximum of the equivalent stress and the governing combination.
% Fields: eight marks (combination number or blank); then sigma_theta,
% sigma_s, tau, sigma_1, sigma_2, sigma_r, sigma_e and S of the governing one.



 GOVERNING COMBINATION OF THE EQUIVALENT STRESS
 ----------------------------------------------
 Running maximum at combination:
  1: {     2: {     3: {     4: {     5: {     6: {     7: {     8: {

 Governing combination:
 Mean hoop stress ................ s_th  {
 Mean longitudinal stress .......... s_s  {
 Torsional shear stress ............ tau  {
 Larger principal stress ........... s_1  {
 Smaller principal stress .......... s_2  {
 Radial stress ..................... s_r  {
 Equivalent stress ................. s_e  {
 Allowable stress .................... S  {
