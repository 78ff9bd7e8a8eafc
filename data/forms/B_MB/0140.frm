% Seismic force, ASCE 7 13.3.1: Fp = 0.4 ap SDS W (1 + 2 z/h) / (Rp/Ie),
% not above 1.6 SDS Ie W and not below 0.3 SDS Ie W; vertical force 0.2 SDS W.



 SEISMIC FORCE (ASCE 7 13.3.1)
 Operating weight, W ......................... {
 Vertical seismic force, 0.2*SDS*W ........... {
 Fp = 0.4*ap*SDS*W*(1+2*z/h)/(Rp/Ie) ......... {
 Upper limit, 1.6*SDS*Ie*W ................... {
 Lower limit, 0.3*SDS*Ie*W ................... {
 Seismic force, Fp within the limits ......... {
 Seismic force given ......................... {
 Lever arm of the seismic force .............. {
 Seismic moment, Fp * arm .................... {
                                                                               *
