% Fixed tubesheet, VIII-2 4.18.8.4 step 2, configurations b, c, d: the
% channel is gasketed; its coefficients are zero.


 CHANNEL COEFFICIENTS
 Channel gasketed (configurations b, c, d): betac = kc = lambdac =
 deltac = 0
