% TEMA fixed tubesheet: tube-to-tubesheet joint load (RCB-7.25)
% Wj = pi (do - tt) tt |sigma t| with the pressure terms of the
% three combinations.


 TUBE-TO-TUBESHEET JOINT LOAD, RCB-7.25               {
                              No expansion joint          With expansion joint
                             uncorroded    corroded     uncorroded    corroded
 Joint loads in .........{
 Lengths in .............{
 Diameter G ............                 }           }           }           }
 Joint load Wj .........                 }           }           }           }
 Pressure terms in ......{
 Pt* ...................                 }           }           }           }
 -Ps* ..................                 }           }           }           }
 Pt* - Ps* .............                 }           }           }           }
