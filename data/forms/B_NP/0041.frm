% ASME VIII-2 4.3.6: the allowable pressure of the crown Pac
% and of the head Pa = min(Pak, Pac), at least the design
% pressure.


 Allowable pressure, crown, Pac ................. {
 Allowable pressure, Pa = min(Pak, Pac) ......... {
 {
