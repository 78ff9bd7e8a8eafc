% ASME VIII-1 UHX-14.5.1 effective tubesheet constants: Do = 2 ro + dt,
% mu = (p - dt)/p, d*, p* = p / sqrt(1 - 4 min(AL, 4 Do p)/(pi Do^2)),
% mu* = (p* - d*)/p*, h'g; UHX-14.5.2 ao = Do/2, rho_s = as/ao,
% rho_c = ac/ao, xs = 1 - Nt (dt/2ao)^2, xt = 1 - Nt ((dt - 2 tt)/2ao)^2;
% UHX-14.5.3 shell coefficients beta_s, ks, lambda_s, delta_s.


 UHX-14.5.1 EFFECTIVE TUBESHEET CONSTANTS
 Equivalent diameter of the tube field, Do ........ {
 Basic ligament efficiency, mu = (p-dt)/p ......... {
 Effective tube hole diameter, d* ................. {
 Total untubed lane area, AL ...................... {
 Limit of the lane area, 4*Do*p ................... {
 Effective tube pitch, p* ......................... {
 Effective ligament efficiency, mu* = (p*-d*)/p* .. {
 Effective pass-partition groove depth, h'g = {
                                                    {
 UHX-14.5.2 Radius ao = Do/2 ...................... {
 rho_s = as/ao {          rho_c = ac/ao {          xs {          xt {
 UHX-14.5.3 Shell coefficients:
 beta_s {            ks {            lambda_s {            delta_s {
