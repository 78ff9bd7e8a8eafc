% Shear with hoop compression and the ratios with it per combination.
% Fields: stress unit; eight rows of Fvha, C5, Fhva, Kv, R1, R2, R3, RA.



 SHEAR WITH HOOP COMPRESSION AND RATIOS, stresses in {
 Comb      Fvha      C5    Fhva      Kv      R1      R2      R3      RA
 1            }       }       }       }       }       }       }       }
 2            }       }       }       }       }       }       }       }
 3            }       }       }       }       }       }       }       }
 4            }       }       }       }       }       }       }       }
 5            }       }       }       }       }       }       }       }
 6            }       }       }       }       }       }       }       }
 7            }       }       }       }       }       }       }       }
 8            }       }       }       }       }       }       }       }

 A ratio above 1.0 exceeds the allowable.
