% ASME VIII-1 UHX-14.5.8 tubesheet bending stress sigma = 1.5 Fm/mu*
% (2 ao/(h - h'g))^2 Pe (6 Q2/(mu* (h - h'g)^2) when Pe = 0; the formula of
% the case is a field) against 1.5 S (3 S or 2 Sy in the operating cases),
% and UHX-14.5.9 shear: no check when |Pe| <= 3.2 S mu h/Do, else tau = Do Pe /
% (4 mu h) against 0.8 S. Verdicts when a stress exceeds its limit.


 UHX-14.5.8 TUBESHEET BENDING STRESS
 sigma = {                                      {
 Allowable, {              |sigma| {              limit {
{
 UHX-14.5.9 SHEAR   Tube data: {               {             {
 |Pe| {              Do {              limit 3.2*S*mu*h/Do {
 Diameter used {              S {              Sy {
 tau allowable 0.8*S {              tau = Do*Pe/(4*mu*h) {
 {
 |tau| {              limit {
