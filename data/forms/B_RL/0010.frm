% Fixed tubesheet, VIII-2 4.18.8.4 step 2, configuration d: the shell is
% gasketed; its coefficients are zero.


 SHELL COEFFICIENTS
 Configuration d (shell gasketed): betas = ks = lambdas = deltas = 0
