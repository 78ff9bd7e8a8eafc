% TEMA fixed tubesheet, shell side: effective shell-side design pressure
% Ps' = (0.4 J (1.5 + K (1.5 + fs)) - ((1 - J)/2) (Dj^2/G^2 - 1)) Ps /
% (1 + 0.4 J K (1.5 + Ft)) (RCB-7.1321) and its combinations with Pd
% and Pbs (RCB-7.132, RCB-7.133).


 SHELL-SIDE PRESSURES, TEMA RCB-7.132                 {

                              No expansion joint          With expansion joint
                             uncorroded    corroded     uncorroded    corroded
 Pressure unit ..........{
 (Ps' - Pd)/2 ..........                 }           }           }           }
 Ps' ...................                 }           }           }           }
 Pbs ...................                 }           }           }           }
 (Ps' - Pd - Pbs)/2 ....                 }           }           }           }
 (Pd + Pbs)/2 ..........                 }           }           }           }
 Ps' - Pbs .............                 }           }           }           }
 Length unit ............{
 Diameter G ............                 }           }           }           }
 Factor fs .............                 }           }           }           }
 Diameter G or Dj ...... {               }           }           }           }
 Ps' effective .........                 }           }           }           }
