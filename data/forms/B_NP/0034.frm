% Cylinder under external pressure, ASME VIII-2 4.4.5: design data; the
% allowable external pressure Pa = 2 Fha (t/Do) against the design
% pressure P.


 {                                  {
 EXTERNAL PRESSURE - CYLINDER (ASME VIII-2 4.4.5)
 Ext. design pressure, P ... {             Design temperature ... {
 Corrosion inside .......... {             Corrosion outside .... {
 Radiography (UW-11) ....... {             Undertolerance + extra {
 Outside diameter, Do ...... {             Design length, L ..... {
 Nominal thickness ......... {             Thickness less allow.  {
 Yield strength, Sy ........ {             Modulus of elast., Ey  {
 Allowable ext. pressure, Pa {             Ext. design pressure . {
 {
