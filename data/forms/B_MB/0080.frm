% TEMA fixed double tubesheet (TEMA RCB-7): materials (outer and inner
% tubesheets), design conditions, allowable stresses, the temperatures
% and allowables of the two tubesheets, mean metal temperatures,
% moduli, expansion coefficients, corrosion allowances, tube yield.


 TEMA DOUBLE TUBESHEET DATA (RCB-7)                   {
 Shell material ...{
 Channel material .{
 Outer tubesheet ..{
 Inner tubesheet ..{
 Tube material ....{
 Design pressure in {        shell Ps          }   tube Pt        }
 Design temperature in {
   shell, tube side                            }                            }
 Allowable stress in {
   shell Ss, tube St                           }                            }
 Tubesheet temperatures in {
   inner, outer tubesheet                      }                            }
 Tubesheet allowable stress in {
   inner, outer tubesheet                      }                            }
 Mean metal temperature in {
   shell, tubes                                }                            }
 Modulus of elasticity in {
   shell Es, tubes Et                          }                            }
 Expansion coefficient in 1e-6/{
   shell, tubes                                }                            }
 Corrosion allowance in {
   shell side, tube side                       }                            }
 Tube yield strength Sy in {                   }
