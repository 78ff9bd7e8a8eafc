% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 4: a shell gasketed to the
% tubesheet has no shell coefficients (beta_s = ks = lambda_s = delta_s =
% omega_s = 0).


 SHELL COEFFICIENTS (VIII-2 4.18.7.4 step 4)

 The shell is gasketed to the tubesheet:
 beta_s = ks = lambda_s = delta_s = omega_s = 0
