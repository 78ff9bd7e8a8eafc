% TEMA fixed tubesheet: factors of the fixed-tubesheet rules: F (RCB-7.132),
% G, shell outside diameter Do and thickness ts, expansion-joint spring
% rate Sj and chart factor, tube length L (between the inner tubesheet
% faces at the condition's thickness; when the two tubesheets differ, the
% share of twice that length by their stiffness: an effective length),
% J = Sj L / (Sj L + Es-term)
% (RCB-7.161), K = Es ts (Do - ts) / (Et tt N (do - tt)), Fq (RCB-7.161)
% and the equivalent differential-expansion pressure Pd (RCB-7.163).


 FACTORS, TEMA RCB-7.16                               {

                              No expansion joint          With expansion joint
                             uncorroded    corroded     uncorroded    corroded
 Stress unit ............{
 Length unit ............{
 Factor F ..............                 }           }           }           }
 Factor F, second set ..                 }           }           }           }
 Diameter G ............                 }           }           }           }
 Diameter G, second ....                 }           }           }           }
 Shell outside diam. Do                  }           }           }           }
 Shell thickness ts ....                 }           }           }           }
 Joint spring rate Sj .. {               }           }           }           }
 Joint chart factor ....                 }           }           }           }
 L, effective ..........                 }           }           }           }
 Factor J ..............                 }           }           }           }
 Es ts (Do-ts)/(10 L) ..                 }           }           }           }
 Factor K ..............                 }           }           }           }
 Factor Fq .............                 }           }           }           }
 Pd, diff. expansion ...                 }           }           }           }
