% Pressure ratios behind the MDMT reductions (ASME VIII-1 UCS-66(b)(1)(b),
% Fig. UCS-66.1): Rp, the pressure the part is taken to carry at its MDMT
% over its MAWP new and cold: a part's MAWP hot and corroded, or the design
% pressure P of a nozzle flange rated by its class over its rating (its
% MAWP new and cold); each pressure in its own column. A dash: ratio 1 or
% more, no reduction.


 MDMT REDUCTION RATIOS, PRESSURE, ASME VIII-1 UCS-66(b)(1)(b), Fig. UCS-66.1
 {                                                                             U
 Rp = (MAWP hot or P) / MAWP new and cold; pressures in {
                               Ratio     MAWP hot,       Design     MAWP new
 Part                             Rp      corroded   pressure P     and cold
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
 {                                 }             }            }            }
