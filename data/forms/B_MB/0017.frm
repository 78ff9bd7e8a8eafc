% TEMA fixed tubesheet (TEMA RCB-7): materials, design conditions,
% allowable stresses, mean metal temperatures, moduli of elasticity
% (shell Es, tubesheet E, tubes Et), coefficients of thermal expansion
% (shell, tubes), corrosion allowances and the tube yield strength.


 TEMA FIXED TUBESHEET DATA (RCB-7)                    {

 Shell material ...{
 Channel material .{
 Tubesheet ...{
 Tube material ....{
 Design pressure in {        shell Ps          }   tube Pt        }
 Design temperature in {
   shell, tube side                            }                            }
   tubesheet, tube properties at               }                            }
 Allowable stress in {
   shell Ss, tubesheet S, tube St              }             }              }
 Mean metal temperature in {
   shell, calculation, tubes                   }             }              }
 Modulus of elasticity in {
   shell Es, tubesheet E, tubes Et             }             }              }
 Expansion coefficient in 1e-6/{
   shell, tubes                                }             }
 Corrosion allowance in {
   shell side, tube side                       }             }
 Tube yield strength Sy in {                   }
