% The pressure-area method beside UG-37: the areas within LR and LH.


 Lambda = min((2*Rn+tn)/sqrt((Di+t)*t), 10) ..... {
 A1 = t*LR*max(Lambda/4, 1), shell ............... {
 A2 = tn * LH, nozzle ............................ {
 A3, inward projection ........................... {
 A41 = 0.5*w41^2, nozzle weld .................... {
 A42 = 0.5*w42^2, pad weld ....................... {
 A43 = 0.5*w43^2, inner weld ..................... {
 A5 = min(te*Wp, te*LR), pad ..................... {
 Total area, AT = A1+A2+A3+A41+A42+A43+A5 ........ {
