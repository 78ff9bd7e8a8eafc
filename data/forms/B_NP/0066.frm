% Division 2 cone-to-cylinder junction, small-end cylinder stresses (ASME
% VIII-2 4.3.11), one load case. Fields, each f+ then f-: sigma_sm (then 1.5
% S), sigma_sb, sigma_sm +- sigma_sb (each then 3 S), sigma_thm (then 1.5 S),
% sigma_thb, sigma_thm +- sigma_thb (each then 3 S); stresses with their unit.


 DIVISION 2 CONE JUNCTION - SMALL-END CYLINDER STRESSES (ASME VIII-2 4.3.11)
 ---------------------------------------------------------------------------

                                           line force f+      line force f-
 Axial membrane stress ........ sigma_sm . {                  {
   allowable, 1.5 S ...................... {
 Axial bending stress ......... sigma_sb . {                  {
 sigma_sm + sigma_sb ..................... {                  {
   allowable, 3 S ........................ {
 sigma_sm - sigma_sb ..................... {                  {
   allowable, 3 S ........................ {
 Hoop membrane stress ........ sigma_thm . {                  {
   allowable, 1.5 S ...................... {
 Hoop bending stress ......... sigma_thb . {                  {
 sigma_thm + sigma_thb ................... {                  {
   allowable, 3 S ........................ {
 sigma_thm - sigma_thb ................... {                  {
   allowable, 3 S ........................ {

 sigma_sb = 6 M / t^2; sigma_thb = 6 nu M / t^2.
