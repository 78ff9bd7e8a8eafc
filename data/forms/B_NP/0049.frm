% Load combinations of one pressure column. Fields: column title (60); the
% unit names of pressure, force, moment, moment, force, stress; then eight rows:
% pressure, axial force, bending moment, torsional moment, shear force, S.



 {
 -----------------------------------------------------------
 Unit:        {          {          {          {          {          {
 Comb            P          F         Mb         Mt          V          S
 1               }          }          }          }          }          }
 2               }          }          }          }          }          }
 3               }          }          }          }          }          }
 4               }          }          }          }          }          }
 5               }          }          }          }          }          }
 6               }          }          }          }          }          }
 7               }          }          }          }          }          }
 8               }          }          }          }          }          }

 P pressure, F axial force, Mb bending moment, Mt torsion, V shear,
 S allowable stress of the shell material.
