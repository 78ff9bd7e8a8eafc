% ASME VIII-1 UHX-14.5.5 coefficients from the Kelvin functions of Xa (Zd,
% Zv, Zw, Zm), the diameter ratio K = A/Do, F = (1 - nu*)/E* (lambda_s +
% lambda_c + E ln K), Phi = (1 + nu*) F and Q1 = (rho_s - 1 - Phi Zv)/(1 +
% Phi Zm).


 UHX-14.5.5 TUBESHEET COEFFICIENTS
 psi1 {              psi2 {              Z {
 Zd {                Zv {                Zw {                Zm {
 K = A/Do {              F {
 Phi = (1+nu*)*F {              Q1 = (rho_s-1-Phi*Zv)/(1+Phi*Zm) {
