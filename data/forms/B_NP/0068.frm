% Division 2 cone-to-cylinder junction, small-end cone stresses (ASME VIII-2
% 4.3.11), one load case. Fields, each f+ then f-: sigma_sm (then 1.5 S_C),
% sigma_sb, sigma_sm +- sigma_sb (each then 3 S_C), sigma_thm (then 1.5 S_C),
% sigma_thb, sigma_thm +- sigma_thb (each then 3 S_C); stresses with their
% unit.


 DIVISION 2 CONE JUNCTION - SMALL-END CONE STRESSES (ASME VIII-2 4.3.11)
 -----------------------------------------------------------------------

                                           line force f+      line force f-
 Axial membrane stress ........ sigma_sm . {                  {
   allowable, 1.5 S_C .................... {
 Axial bending stress ......... sigma_sb . {                  {
 sigma_sm + sigma_sb ..................... {                  {
   allowable, 3 S_C ...................... {
 sigma_sm - sigma_sb ..................... {                  {
   allowable, 3 S_C ...................... {
 Hoop membrane stress ........ sigma_thm . {                  {
   allowable, 1.5 S_C .................... {
 Hoop bending stress ......... sigma_thb . {                  {
 sigma_thm + sigma_thb ................... {                  {
   allowable, 3 S_C ...................... {
 sigma_thm - sigma_thb ................... {                  {
   allowable, 3 S_C ...................... {

 sigma_sb = 6 M / t^2; sigma_thb = 6 nu M / t^2.
