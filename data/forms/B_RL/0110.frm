% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 4: a channel gasketed to the
% tubesheet has no channel coefficients (beta_c = kc = lambda_c = delta_c =
% omega_c = 0).


 CHANNEL COEFFICIENTS (VIII-2 4.18.7.4 step 4)

 The channel is gasketed to the tubesheet:
 beta_c = kc = lambda_c = delta_c = omega_c = 0
