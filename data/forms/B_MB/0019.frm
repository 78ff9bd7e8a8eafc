% TEMA fixed tubesheet: ligament efficiency eta = 1 - 0.907/(p/do)^2
% (triangular) or 1 - 0.785/(p/do)^2 (square) (RCB-7.132), the given
% thickness, the required thickness and the thicknesses for bending
% T = F G / 3 (P / (eta S))^0.5 and shear T = 0.31 DL/(1 - do/p) (P/S).


 TUBESHEET THICKNESS, TEMA RCB-7.13                   {

 Thicknesses in {        Ligament efficiency eta ..              }

                              No expansion joint          With expansion joint
                             uncorroded    corroded     uncorroded    corroded
 Given thickness .......                 }           }           }           }
 Required thickness ....                 }           }           }           }
 Bending, shell side ...                 }           }           }           }
 Bending, tube side ....                 }           }           }           }
 Shear, shell side .....                 }           }           }           }
 Shear, tube side ......                 }           }           }           }
