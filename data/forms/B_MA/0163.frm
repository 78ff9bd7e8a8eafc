% ASME VIII-1 UHX-14.5.3 channel coefficients of an integral channel:
% beta_c, kc, lambda_c and delta_c (zero for a gasketed channel).


 UHX-14.5.3 Channel coefficients:
 beta_c {            kc {            lambda_c {            delta_c {
