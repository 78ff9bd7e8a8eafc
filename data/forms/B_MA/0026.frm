% Fixed tubesheet, UHX-13.5.5 step 5: the axial differential thermal
% expansion gamma between the tubes and the shell, and the shell
% coefficients omegas and omegas*.


 STEP 5 - DIFFERENTIAL EXPANSION (ASME VIII-1 UHX-13.5.5)
 --------------------------------------------------------
 gamma = {
                                                 {
         {
 omegas = rhos ks betas deltas (1 + h betas) ... {
 omegas* = ao**2 (rhos**2-1)(rhos-1)/4 - omegas  {
