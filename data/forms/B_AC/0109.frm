% External pressure of a torispherical head, ASME VIII-1 UG-33(e): the
% crown as a sphere of outside radius Ro, factor A = 0.125/(Ro/t), factor
% B from the material chart of Section II Part D Subpart 3, Pa = B/(Ro/t)
% (or 0.063 E/(Ro/t)^2 left of the material line), not above the
% UG-33(a)(1) value MAWP/1.67.
% Clad part: the cladding term of UG-33 enters the thickness.


 {
 EXTERNAL PRESSURE - CLAD TORISPHERICAL HEAD (ASME VIII-1 UG-33(e))
 Material: {
 Cladding material: {
 Ext. design pressure, P ... {             Design temperature ...... {
 Corrosion inside .......... {             Corrosion outside ....... {
 Radiography (UW-11) ....... {
 Forming allowance ......... {             Outside diameter, Do .... {
 Undertolerance + extra .... {             Knuckle radius, outside . {
 Crown radius, Ro .......... {             Cladding term ........... {
 Nominal thickness ......... {             Thickness less allow., t  {
 Factor K1 ................. {             Ro/t .................... {
 Pa1 = MAWP/1.67 UG-33(a) .. {             Modulus of elasticity, E  {
 Factor A = 0.125/(Ro/t) ... {
 Chart {              factor B = {
 Required thickness, tr .... {
 Pa = {                          = {
 Ext. design pressure, P ... {
 {
