% ASME VIII-1 UHX-14.5.8 tubesheet bending stress of the floating
% tubesheet, sigma = 1.5 Fm/mu* (2 ao/(h - h'g))^2 Pe (6 Q2/(mu* (h -
% h'g)^2) when Pe = 0; the formula of the case is a field), against 1.5 S
% (3 S or 2 Sy in the operating cases); the verdict when |sigma| exceeds
% the limit.


 UHX-14.5.8 TUBESHEET BENDING STRESS
 sigma = {                                      {
 Allowable, {              |sigma| {              limit {
{
