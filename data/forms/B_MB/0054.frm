% Untubed segment of the tubesheet as an unstayed non-circular flat plate
% (ASME VIII-1 UG-34, eq. (5)): Z = 3.4 - 2.4 d/D (not above 2.5), E = 1,
% L = pi C_bolt; a bolted plate is checked for the operating conditions and
% for gasket seating (UG-34(c)(2)), the greater thickness governing. t
% excludes the corrosion allowances: it is compared with T - c, c the
% shell-side and tube-side allowances cs + ct of the tubesheet.


 UNTUBED SEGMENT OF THE TUBESHEET (UG-34)
 Short span, d .............. {              Long span, D ....... {
 Attachment factor, C ....... {              Joint eff., E ...... {
 Z = 3.4 - 2.4 d/D .......... {              Z used ............. {
 Bolt circle diameter ....... {              L = pi * C ......... {
 Moment arm, hG ............. {
 t = d*sqrt(Z*C*P/(S*E) + 6*W*hG/(S*E*L*d^2))  UG-34(c)(2) eq. (5)
                              Operating            Gasket seating
 Pressure, P ................ {                    {
 Allowable, S ............... {                    {
 Bolt load, W ............... {                    {
 Required thickness, t ...... {                    {
 Required segment thickness, t .. {             governing: {
 Tubesheet thickness, T ..... {              T - c, c = cs + ct . {
{
