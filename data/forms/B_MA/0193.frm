% MAWP summary of a Division 2 vessel (ASME VIII-2): per pressure part the
% design temperature, the allowable stress and the MAWP there by the rule
% the part is designed to (cylinders 4.3.3, cones 4.3.4, hemispherical heads
% 4.3.5, torispherical and ellipsoidal heads 4.3.6 and 4.3.7), and the same
% new and cold at the ambient temperature. * marks the part that governs the
% shell side, + the part that governs the tube side. Temperatures, stresses
% and pressures in the unit names printed above each column.


 MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP) SUMMARY, ASME VIII-2
 -------------------------------------------------------------------------
                              ------- Design -------        -- New and cold --
 Part                     Side   T       S      MAWP        T       S     MAWP
                                 }       }         }        }       }        }
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 {                        {      }       }         }{       }       }        }{U
 * governs the shell side   + governs the tube side   N/A: not calculated
