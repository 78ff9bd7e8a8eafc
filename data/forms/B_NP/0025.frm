% VIII-2 4.5.5.1: the total area AT, the strength ratios, the shell area A1
% with the factor lambda (on 2 Reff: Di in a cylinder, Di / cos(alpha) in a
% cone, VIII-2 4.5.8) and the effective thickness teff.


 AT = A1 + frn*(A2+A3) + A41 + A42 + A43 + frp*A5
 Total area, AT ................. {
 frn = min(Sn/S, 1) ............. {
 frp = min(Sp/S, 1) ............. {
 lambda = min((2*Rn+tn)/sqrt((2*Reff+teff)*teff), 12)
 Factor, lambda ................. {
 A1 = t*LR*max((lambda/5)**0.85, 1)                            (4.5.23)
 Area of shell, A1 .............. {
 teff = t + frp*A5/LR                                          (4.5.25)
 Effective thickness, teff ...... {
