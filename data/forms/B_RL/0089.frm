% VIII-2 4.18.10.4 step 7: sigma_t,max = MAX(|sigma_t,1|, |sigma_t,2|)
% against the allowable tube stress St, with the verdict when over.


 VIII-2 4.18.10.4 STEP 7  TUBE STRESS CHECK
 sigma_t,1 {              sigma_t,2 {
 sigma_t,max {                 = {
 Allowable, St {
{
