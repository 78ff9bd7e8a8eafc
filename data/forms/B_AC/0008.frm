% External pressure of a conical section, ASME VIII-1 UG-33(f): the cone
% as a cylinder of diameter DL and equivalent length Le (UG-33(g), by the
% knuckles at its ends), effective thickness te = t cos(alpha); factor A
% from Section II Part D Fig. G at Le/DL and DL/te (1.1/(DL/te)^2 below
% 4), factor B from the material chart, Pa = 4 B/(3 DL/te) (UG-28(c)).


 EXTERNAL PRESSURE - CONICAL SECTION (ASME VIII-1 UG-33(f))
 Material: {
 Ext. design pressure, P ... {             Design temperature ...... {
 Corrosion inside .......... {             Corrosion outside ....... {
 Radiography (UW-11) ....... {             Undertolerance + extra .. {
 Large diameter ............ {             Small diameter .......... {
 Large-end diameter, DL .... {             Small-end diameter, Ds .. {
 Design length, L .......... {             Allowable stress, S ..... {
 Nominal thickness ......... {             Thickness less allow., t  {
 Effective thickness, te ... {             Axial length, Lc ........ {
 Longest span t holds ...... {
 Le = {
 Equivalent length, Le ..... {
 Knuckle radius, large r1 .. {             Knuckle radius, small r2  {
 DL/te ..................... {             Modulus of elasticity, E  {
 Factor A from {              = {
 Chart {              factor B = {
 Pa = {                          = {
 Ext. design pressure, P ... {
 {
 Required thickness, tr .... {
