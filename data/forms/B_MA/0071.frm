% Thickness ratios behind the MDMT reductions (ASME VIII-1 UCS-66(b)(1)(a),
% Fig. UCS-66.1): Rt = tr E* / (tn - c), with tr the thickness the part
% requires without allowances (a formed head of a Division 2 job by VIII-2
% 4.3.6 or 4.3.7; a tubesheet by the TEMA or the ASME rule that sized it,
% the larger with both), E* the joint efficiency (not less than 0.8), tn
% the thickness as built less its mill undertolerance and forming
% allowance, c the allowances the requirement leaves out (corrosion; for a
% tubesheet sized by TEMA the deeper of the tube-side allowance and the
% pass-partition groove). A ratio of 1 or more takes no
% reduction and says so by its value; a dash: no ratio was worked.


 MDMT REDUCTION RATIOS, THICKNESS, continued
 {                                                                             U
 Rt = tr E* / (tn - c); thicknesses in {
                               Ratio   Required  Joint   As built  Allow-
 Part                             Rt         tr     E*         tn  ance c
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
 {                                 }          }      }          }       }
