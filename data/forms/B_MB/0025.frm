% TEMA fixed tubesheet, tube side: effective tube-side design pressure
% Pt' = (1 + 0.4 J K (1.5 + ft)) Pt / (1 + 0.4 J K (1.5 + Ft))
% (RCB-7.1322), its value for J = 0, and its combinations with Pd, Pbt
% and Ps' (RCB-7.132, RCB-7.133).


 TUBE-SIDE PRESSURES, TEMA RCB-7.132                  {

                              No expansion joint          With expansion joint
                             uncorroded    corroded     uncorroded    corroded
 Pressure unit ..........{
 (Pd + Pt' + Pbt)/2 ....                 }           }           }           }
 Pt' + Pbt .............                 }           }           }           }
 (Pbt+Pt'+Pd-Ps')/2 ....                 }           }           }           }
 Pbt + Pt' - Ps' .......                 }           }           }           }
 Pt' for J = 0 .........                 }           }           }           }
 Length unit ............{
 Diameter G ............                 }           }           }           }
 Factor ft .............                 }           }           }           }
 Pt' effective .........                 }           }           }           }
