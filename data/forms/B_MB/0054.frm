% Untubed segment of the tubesheet as an unstayed non-circular flat plate
% (ASME VIII-1 UG-34): Z = 3.4 - 2.4 d/D (not above 2.5),
% t = d sqrt(Z C P/(S E) + 6 W hG/(S E L d^2)), E = 1, L = pi C_bolt.


 UNTUBED SEGMENT OF THE TUBESHEET (UG-34)
 Short span, d .............. {              Long span, D ....... {
 Pressure, P ................ {              Allowable, S ....... {
 Attachment factor, C ....... {              Joint eff., E ...... {
 Z = 3.4 - 2.4 d/D .......... {              Z used ............. {
 Bolt circle diameter ....... {              L = pi * C ......... {
 Bolt load, W ............... {              Moment arm, hG ..... {
 Required segment thickness, t .. {
