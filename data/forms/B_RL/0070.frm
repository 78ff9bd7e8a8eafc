% VIII-2 4.18.10.4 step 5: the moment arm gamma_b of the flange load of
% the configuration.


 VIII-2 4.18.10.4 STEP 5  MOMENT ARM              configuration {
 gamma_b = {                                         (eq. {  )
   {              {              Do {
 gamma_b = {
