% ASME VIII-1 UHX-14.5.8 tubesheet bending stress sigma = 6 Q3 Pe /
% (mu* (h - h'g)^2) of the floating tubesheet, against 1.5 S (3 S or 2 Sy
% in the operating cases); the verdict when |sigma| exceeds the limit.


 UHX-14.5.8 TUBESHEET BENDING STRESS
 sigma = 6*Q3*Pe/(mu*(h-h'g)^2) ..... {
 Allowable, {              |sigma| {              limit {
{
