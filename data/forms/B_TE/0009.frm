% Cold-forming strain of shells, heads and nozzle necks (ASME VIII-1 UCS-79,
% UHA-44, UNF-79): cylinders 50 t / Rf (1 - Rf / Ro), heads 75 t / Rf, in
% percent, against the limit of the material (40 % for P-No. 1 Groups 1 and
% 2 unless UCS-79(d) applies; 5 % otherwise; UNF-79 for nickel alloys).


 COLD-FORMING STRAIN (ASME VIII-1 UCS-79)
 t thickness, Rf mean forming radius, eps forming strain, lim limit (percent)
 Part                 Material                            t      Rf   eps lim
                                                          }       }
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {                    {                                   }       }     }   } {U
 {
