% Flange bolting in the hydrostatic (VIII-2 8.2.1) or pneumatic (8.3) test of
% a Division 2 vessel: the first body-flange bolting and the first
% nozzle-flange bolting with their value under the test load (design stress
% times the larger of 1.43 and 1.25 ST/S, or times 1.15 ST/S) and their limit
% for the test (Appendix 2 bolt stress limit of the flange calculation: the
% bolting's yield strength times the per cent printed, input item 1117).
% Stresses in the unit name printed above.


 FLANGE BOLTING IN THE TEST (VIII-2 8.2.1 / 8.3): {
 Test factor (1.25 VIII-2 8.2.1, 1.15 8.3) ......       }
 Test temperature ................................      } {
 Bolting limit in the test, per cent of yield ....      } %
 -----------------------------------------------------------------------------
 Part                    Material                     Under test      Limit
                                                               }          }
 Body-flange bolting
 {                       {                                     }          }
 Nozzle-flange bolting
 {                       {                                     }          }
