% Nozzles in a flat channel cover, ASME VIII-1 UG-39(b): the mean
% outside diameter e of the cover's nozzles, the sum p of their offsets,
% the ligament efficiency (p - e)/p and the cover's factor sqrt(0.5/eff).


 NOZZLES IN A FLAT CHANNEL COVER (ASME VIII-1 UG-39(b))
 Mean outside diameter of the nozzles, e ..... {
 Sum of the nozzle offsets, p ................ {
 Pitch reinforced singly, 2 * e .............. {
 Pitch of the ligament rule, 1.25 * e ........ {
 Ligament efficiency, eff = (p - e)/p ........ {
 Thickness factor, max(1, sqrt(0.5/eff)) ..... {
