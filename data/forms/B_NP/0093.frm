% VIII-2 4.5.10.1: the total area AT, the strength ratios and the head area
% A1 = t*LR.


 AT = A1 + frn*(A2+A3) + A41 + A42 + A43 + frp*A5
 Total area, AT ................. {
 frn = min(Sn/S, 1) ............. {
 frp = min(Sp/S, 1) ............. {
 A1 = t*LR
 Area of head, A1 ............... {
