% Cylinder under external pressure, ASME VIII-2 4.4.5: design data; the
% allowable external pressure Pa = 2 Fha (t/Do) against the design
% pressure P.
% The Division 1 rules the page takes (a Division 2 job) are named under
% its title.


 {                                  {
 EXTERNAL PRESSURE - CYLINDER (ASME VIII-2 4.4.5)
 Division 1 rule applied: the radiography by UW-11
 Ext. design pressure, P ... {             Design temperature ... {
 Corrosion inside .......... {             Corrosion outside .... {
 Radiography (UW-11) ....... {             Undertolerance + extra {
 Outside diameter, Do ...... {             Design length, L ..... {
 Nominal thickness ......... {             Thickness less allow.  {
 Yield strength, Sy ........ {             Modulus of elast., Ey  {
 Allowable ext. pressure, Pa {             Ext. design pressure . {
 {
