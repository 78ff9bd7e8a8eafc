% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 6: the moment acting on the
% unperforated tubesheet rim, configuration a:
% Mts + omega_c Pt - omega_s Ps.


 MOMENT M* (VIII-2 4.18.7.4 step 6)

 M* = Mts + omega_c Pt - omega_s Ps
    = {              + {          *{
      - {          *{
    = {              }/{
