% ASME VIII-1 UHX-13.5.9 tube buckling length and factor of safety: the
% tube span l and its factor k of the layout, the buckling length lt the
% analysis used, rt = sqrt(dt^2 + (dt - 2 tt)^2)/4, Ft = lt/rt,
% Ct = sqrt(2 pi^2 Et/Sy,t) and fs = MAX[3.25 - 0.25 (Zd + Q3 Zw) Xa^4,
% 1.25], fs not above 2.0.


 TUBE BUCKLING LENGTH (ASME VIII-1 UHX-13.5.9)
 Span factor, k ................................ {
 Unsupported tube span, l ...................... {
 Buckling length of the analysis, lt ........... {
 Radius of gyration, rt ........................ {
 Slenderness, Ft = lt/rt ....................... {
 Ct = sqrt(2*Pi**2*Et/Sy,t) .................... {
 3.25 - 0.25*(Zd + Q3*Zw)*Xa**4 ................ {
 Factor of safety, fs .......................... {
