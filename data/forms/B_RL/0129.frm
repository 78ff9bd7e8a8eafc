% U-tube tubesheet, ASME VIII-2 4.18.7: summary of the load cases:
% the shell coefficients (beta_s is one value per condition).


 SHELL COEFFICIENTS OF THE LOAD CASES (VIII-2 4.18.7.4 step 4)
 Load case                  1           2           3           4
 Es* in {                {           {           {           {
 beta_s ...............  {           {           {           {
 ks ...................  {           {           {           {
 lambda_s .............  {           {           {           {
 1000 * delta_s .......  {           {           {           {
 omega_s ..............  {           {           {           {
