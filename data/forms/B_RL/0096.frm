% VIII-2 4.18.10.4 step 7: the compressive tube stress |sigma_t,min|
% against Stb, with the verdict when over.


 VIII-2 4.18.10.4 STEP 7  TUBE BUCKLING CHECK
 sigma_t,1 {              sigma_t,2 {
 sigma_t,min {                 |sigma_t,min| {
 Allowable, Stb {
{
