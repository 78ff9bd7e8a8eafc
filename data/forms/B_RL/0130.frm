% U-tube tubesheet, ASME VIII-2 4.18.7: summary of the load cases:
% the channel coefficients (beta_c is one value per condition).


 CHANNEL COEFFICIENTS OF THE LOAD CASES (VIII-2 4.18.7.4 step 4)
 Load case                  1           2           3           4
 Ec* in {                {           {           {           {
 beta_c ...............  {           {           {           {
 kc ...................  {           {           {           {
 lambda_c .............  {           {           {           {
 1000 * delta_c .......  {           {           {           {
 omega_c ..............  {           {           {           {
