% ASME VIII-1 UHX-14.5.4 effective elastic constants E*/E and nu* of the
% perforated tubesheet from UHX-11.5.2 for the pitch pattern, h/p and mu*;
% E* the effective modulus; Xa = (24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 /
% (E* Lt h^3))^0.25.


 UHX-14.5.4 EFFECTIVE ELASTIC CONSTANTS (UHX-11.5.2)   Pattern {
 Tubesheet thickness, h .......................... {
 E*/E {             nu* {             h/p {             mu* {
 Effective elastic modulus, E* ................... {
 Xa = (24*(1-nu*^2)*Nt*Et*tt*(dt-tt)*ao^2/(E*Lt*h^3))^0.25 ..  {
