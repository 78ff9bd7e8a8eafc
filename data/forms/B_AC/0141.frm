% The two-thirds rule of a large opening under external pressure, ASME
% VIII-1 1-7(a) with UG-37(d): two-thirds of Ae within L' of the opening's
% axis; an available area equal to the requirement is adequate.


 LARGE OPENING, EXTERNAL PRESSURE (ASME VIII-1 1-7(a), UG-37(d))
 Limit L' = max(0.75*d, d/2+tn+t) ................ {
 Pad diameter counted within 2*L' ................ {
 Available within L', external pressure .......... {
 Required, (2/3)*Ae .............................. {
 Two-thirds rule: {
