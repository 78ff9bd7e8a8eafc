% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 6: the moment acting on the
% unperforated tubesheet rim, configuration d:
% Mts + (Gc - Gs)/(2 pi Do) W*.


 MOMENT M* (VIII-2 4.18.7.4 step 6)

 M* = Mts + (Gc - Gs)/(2 pi Do) W*
    = {              + ({          - {          )/(2 pi*{          )
      *{
    = {              }/{
