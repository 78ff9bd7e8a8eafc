% External pressure of a hemispherical head or a bolted dished cover,
% ASME VIII-1 UG-33(c) and Appendix 1-6: the spherical part of outside
% radius Ro, factor A = 0.125/(Ro/t), factor B from the material chart of
% Section II Part D Subpart 3, Pa = B/(Ro/t) (2 B f/(Ro/t) with the
% pressure factor f), or 0.063 E/(Ro/t)^2 left of the material line.
% The first line names the tubes' differential-pressure design when set.
% Clad part: the cladding term of UG-33 enters the thickness.


 {
 EXTERNAL PRESSURE - CLAD SPHERICAL HEAD OR DISHED COVER (UG-33(c))
 Material: {
 Cladding material: {
 Ext. design pressure, P ... {             Design temperature ...... {
 Corrosion inside .......... {             Corrosion outside ....... {
 Radiography (UW-11) ....... {
 Forming allowance ......... {             Cladding term ........... {
 Undertolerance + extra .... {             Outside diameter, Do .... {
 Outside radius, Ro ........ {             Nominal thickness ....... {
 Thickness less allow., t .. {
 Ro/t ...................... {             Modulus of elasticity, E  {
 Factor A = 0.125/(Ro/t) ... {
 Chart {              factor B = {
 Pa = {                          = {
 Ext. design pressure, P ... {
 Required thickness, tr .... {
