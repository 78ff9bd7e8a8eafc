% Shear (VIII-2 4.4.5.3). Fields: Fva, Fve (stress); 4.347 Do/tc; the Cv
% equation (34), Cv, its number (8); the alpha_v equation (24), alpha_v, its
% number (8); Fve/Sy; the eta_v equation (17), eta_v, its number (8).



 SHEAR (ASME VIII-2 4.4.5.3)
 ---------------------------
 Allowable shear stress, eta_v Fve/FS .. Fva  {
 Elastic shear buckling, alpha_v Cv Ey tc/Do Fve {
 Limit of Mx ................ 4.347 Do/tc  {
 Cv = {                                     {             {
 alpha_v = {                            {             {
 Fve/Sy ................................  {
 eta_v = {                     {             {
