% Torispherical or ellipsoidal head, ASME VIII-2 4.3.6: the ratios of
% the head (0.7 <= L/D <= 1.0, r/D >= 0.06, 20 <= L/t <= 2000), the angles
% beta = arccos((D/2 - r)/(L - r)) and phi = sqrt(L t)/r, and Re.


 KNUCKLE OF THE HEAD (ASME VIII-2 4.3.6)
 L/D ....................... {             r/D .................. {
 L/t ....................... {
 Angle beta, rad ........... {             Angle phi, rad ....... {
 Re ........................ {
