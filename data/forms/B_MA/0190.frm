% Test pressures of the parts of a Division 2 vessel: the hydrostatic test
% of ASME VIII-2 8.2.1, PT = the larger of 1.43 P and 1.25 P ST/S, or the
% pneumatic test of 8.3, PT = 1.15 P ST/S, with P the pressure the test is
% based on and ST/S the lowest stress ratio of the side. The test factor
% printed is 1.25 (hydrostatic) or 1.15 (pneumatic). Per part: side (S
% shell, T tube), design temperature T, allowable stress S at T and ST at
% the test temperature, stress ratio ST/S (at least 1). A ratio '-' marks
% flange bolting whose value under the test load stays below 90 % of its
% limit: it is left out of the lowest ratio. Temperatures and stresses in
% the unit names printed above.


 TEST PRESSURES (ASME VIII-2 8.2.1 / 8.3): {
 Test factor (1.25 VIII-2 8.2.1, 1.15 8.3) ......       }
 Hydrostatic PT = max(1.43 P, 1.25 P ST/S); pneumatic PT = 1.15 P ST/S
 Shell-side test pressure PT .....................  {
 Tube-side test pressure PT ......................  {
 -----------------------------------------------------------------------------
 Part                    Material                 Side     T      S     ST ST/S
                                                           }      }      }
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 {                       {                          {      }      }      }    }U
 - bolting left out of the lowest stress ratio
