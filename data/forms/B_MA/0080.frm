% MAWP summary (ASME VIII-1 UG-98): per pressure part the design temperature,
% the allowable stress and the MAWP there, and the same new and cold at the
% ambient temperature. * marks the part that governs the shell side, + the
% part that governs the tube side. Temperatures, stresses and pressures in
% the unit names printed above each column.


 MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP) SUMMARY, ASME VIII-1 UG-98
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
