% ASME VIII-1 UHX-14.5.6: omega_s = rho_s ks beta_s delta_s (1 + h beta_s),
% omega_s* = ao^2 (rho_s^2 - 1)(rho_s - 1)/4 - omega_s, the same for the
% channel, the moment arm gamma_b of the flange load and the effective
% pressure Pe of the configuration.


 UHX-14.5.6 EFFECTIVE PRESSURE
 omega_s {              omega_s* {
 omega_c {              omega_c* {
 Moment arm, gamma_b = {               = {
 Effective pressure, Pe = {                    = {
