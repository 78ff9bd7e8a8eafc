% Test pressures of the parts: ASME VIII-1 UG-99(b) hydrostatic test
% (PT = 1.3 x MAWP x stress ratio) or UG-100 pneumatic test (1.1 x MAWP x
% stress ratio). Per part: side (S shell, T tube), design temperature T,
% allowable stress S at T and ST at the test temperature, stress ratio
% ST / S (at least 1). A ratio '-' marks flange bolting whose value under
% the test load stays below 90 % of its limit: it is left out of the lowest
% ratio. Temperatures and stresses in the unit names printed above.


 TEST PRESSURES (ASME VIII-1 UG-99(b) / UG-100): {
 Test factor (1.3 UG-99(b), 1.1 UG-100) .........       }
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
 - bolting left out of the lowest stress ratio (UG-99(b))
