% Formed head under external pressure, ASME VIII-2 4.4.7 (spherical
% shell of outside radius Ro): design data; the allowable external
% pressure Pa = 2 Fha (t/Ro) against the design pressure P.


 {                                  {
 EXTERNAL PRESSURE - FORMED HEAD (ASME VIII-2 4.4.7)
 Ext. design pressure, P ... {             Design temperature ... {
 Corrosion inside .......... {             Corrosion outside .... {
 Radiography (UW-11) ....... {             Undertolerance + extra {
 Outside radius, Ro ........ {             Forming allowance .... {
 Nominal thickness ......... {             Thickness less allow.  {
 Yield strength, Sy ........ {             Modulus of elast., Ey  {
 Allowable ext. pressure, Pa {             Ext. design pressure . {
 {
