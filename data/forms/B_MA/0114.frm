% Flange bolting in the hydrostatic (UG-99) or pneumatic (UG-100) test:
% the first body-flange bolting and the first nozzle-flange bolting with
% their value under the test load (design stress x stress ratio x test
% factor) and their limit for the test (Appendix 2 bolt stress limit of
% the flange calculation: the bolting's yield strength times the per cent
% printed, input item 1117). Stresses in the unit name printed above.


 FLANGE BOLTING IN THE TEST (UG-99/UG-100): {
 Test factor (1.3 UG-99(b), 1.1 UG-100) .........       }
 Test temperature ................................      } {
 Bolting limit in the test, per cent of yield ....      } %
 -----------------------------------------------------------------------------
 Part                    Material                     Under test      Limit
                                                               }          }
 Body-flange bolting
 {                       {                                     }          }
 Nozzle-flange bolting
 {                       {                                     }          }
