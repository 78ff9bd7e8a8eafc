% ASME VIII-1 UHX-14.5.11 stresses of a channel integral with the
% tubesheet with the elastic-plastic factor of UHX-14.6 applied.


 UHX-14.5.11 CHANNEL STRESSES (elastic-plastic, UHX-14.6)
 Membrane, sigma_c,m {              bending, sigma_c,b {
 Total, sigma_c {              factor {
 sigma_c {              limit {
