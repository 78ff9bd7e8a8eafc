% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 6: the moment acting on the
% unperforated tubesheet rim, configuration e:
% Mts + omega_c Pt + (C - Gs)/(2 pi Do) W*.


 MOMENT M* (VIII-2 4.18.7.4 step 6)

 M* = Mts + omega_c Pt + (C - Gs)/(2 pi Do) W*
    = {              + {          *{
      + ({          - {          )/(2 pi*{          )*{
    = {              }/{
