% Fixed tubesheet, UHX-13.5.3 step 3: the effective elastic constants of
% UHX-11.5.2 (E*/E and nu* from the chart of the tube pattern at h/p and
% mu*), E*, the plate parameter Xa, and K = A/Do and F of UHX-13.5.4.


 STEP 3 - EFFECTIVE ELASTIC CONSTANTS (ASME VIII-1 UHX-11.5.2, UHX-13.5.3)
 -------------------------------------------------------------------------
 Tube pattern .................................. {
 Tubesheet thickness, h ........................ {
 Effective elasticity ratio, E*/E .............. {
 Effective Poisson's ratio, nu* ................ {
 Thickness to pitch ratio, h/p ................. {
 Effective ligament efficiency, mu* ............ {
 Effective modulus, E* ......................... {
 Xa = [24 (1-nu*^2) Nt Et tt (dt-tt) ao^2/(E* L h^3)]^0.25
                                                 {
 Diameter ratio, K = A/Do (UHX-13.5.4) ......... {
 F = (1-nu*)/E* (lambdas + lambdac + E ln K) ... {
