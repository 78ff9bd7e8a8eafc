% Ratios behind the MDMT reductions (ASME VIII-1 UCS-66(b), Fig. UCS-66.1):
% the thickness ratio tr E* / (tn - c) with the required thickness tr, the
% joint efficiency E* (not less than 0.8), the thickness tn and the corrosion
% allowance c; the pressure ratio of the comparison pressure to the MAWP new
% and cold. A ratio of 1 or more takes no reduction; a dash: no ratio was
% worked (the thickness ratio), or none of 1 or less (the pressure ratio).


 MDMT REDUCTION RATIOS, continued
 Thicknesses in the job's length unit, pressures in its pressure unit
                                   ---- thickness ratio ----     -- pressure --
 Part                      ratio      tr    E*      tn      c ratio     P  MAWP
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
 {                             }       }     }       }      }     }     }     }U
