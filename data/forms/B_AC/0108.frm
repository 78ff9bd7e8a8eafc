% External pressure of an ellipsoidal head, ASME VIII-1 UG-33(d): the
% head as a sphere of outside radius Ro = K1 Do (K1 of Table UG-33.1),
% factor A = 0.125/(Ro/t), factor B from the material chart of Section II
% Part D Subpart 3, Pa = B/(Ro/t) (or 0.063 E/(Ro/t)^2 left of the
% material line), not above the UG-33(a)(1) value MAWP/1.67.
% Clad part: the cladding term of UG-33 enters the thickness.


 {
 EXTERNAL PRESSURE - CLAD ELLIPSOIDAL HEAD (ASME VIII-1 UG-33(d))
 Material: {
 Cladding material: {
 Ext. design pressure, P ... {             Design temperature ...... {
 Corrosion inside .......... {             Corrosion outside ....... {
 Radiography (UW-11) ....... {
 Forming allowance ......... {             Cladding term ........... {
 Undertolerance + extra .... {             Outside diameter, Do .... {
 Outside radius, Ro ........ {             Nominal thickness ....... {
 Thickness less allow., t .. {
 Factor K1 (Table UG-33.1) . {             Ro/t .................... {
 Internal-pressure MAWP .... {             Pa1 = MAWP/1.67 UG-33(a)  {
 Modulus of elasticity, E .. {             Factor A = 0.125/(Ro/t) . {
 Chart {              factor B = {
 Pa = {                          = {
 Ext. design pressure, P ... {
 {
 Required thickness, tr .... {
