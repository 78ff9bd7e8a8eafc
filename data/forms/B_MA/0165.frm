% ASME VIII-1 UHX-14.5.6 with a conical channel: omega_s, omega_s*, the
% cone term gB, omega_c, omega_c*, the moment arm gamma_b of the flange load
% and the effective pressure Pe of the configuration.


 UHX-14.5.6 EFFECTIVE PRESSURE (CONICAL CHANNEL)
 omega_s {              omega_s* {
 Cone term gB {
 omega_c {              omega_c* {
 Moment arm, gamma_b = {               = {
 Effective pressure, Pe = {                    = {
