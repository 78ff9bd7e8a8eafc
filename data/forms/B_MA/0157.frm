% ASME VIII-1 UHX-14.5.3 coefficients of a conical channel: g1 = 3 - 2
% sqrt(sin a)/(Dc beta_c), gC = tan a/g1, gY = sqrt(sin a)/g1, gE = tan^2 a/
% (sqrt(sin a) g1), gW = (2 sqrt(sin a)/(Dc beta_c) - 1) tan a/g1.


 UHX-14.5.3 Conical channel coefficients:
 g1 {            gC {            gY {            gE {            gW {
