% Formed head under external pressure, ASME VIII-2 4.4.7 (spherical
% shell of outside radius Ro): design data; the allowable external
% pressure Pa = 2 Fha (t/Ro) against the design pressure P.
% The Division 1 rules the page takes (a Division 2 job) are named under
% its title.


 {                                  {
 EXTERNAL PRESSURE - FORMED HEAD (ASME VIII-2 4.4.7)
 Division 1 rule applied: the radiography by UW-11
 Ext. design pressure, P ... {             Design temperature ... {
 Corrosion inside .......... {             Corrosion outside .... {
 Radiography (UW-11) ....... {             Undertolerance + extra {
 Outside radius, Ro ........ {             Forming allowance .... {
 Nominal thickness ......... {             Thickness less allow.  {
 Yield strength, Sy ........ {             Modulus of elast., Ey  {
 Allowable ext. pressure, Pa {             Ext. design pressure . {
 {
