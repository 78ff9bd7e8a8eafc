% TEMA fixed tubesheet, shell-side and tube-side pressures combined
% (differential design): effective pressure terms (RCB-7.132).


 COMBINED PRESSURES, TEMA RCB-7.132                   {

                              No expansion joint          With expansion joint
                             uncorroded    corroded     uncorroded    corroded
 Pressure unit ..........{
 Pbt + Pt' - Ps' .......                 }           }           }           }
 (Pbt+Pt'+Pd-Ps')/2 ....                 }           }           }           }
 Pbs ...................                 }           }           }           }
 (Pd + Pbs)/2 ..........                 }           }           }           }
 Pt' - Ps' .............                 }           }           }           }
 (Pt' + Pd - Ps')/2 ....                 }           }           }           }
 Pbt ...................                 }           }           }           }
