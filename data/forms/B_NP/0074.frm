% Bending, axial and shear stresses of the external-pressure column. Fields:
% column title (60); stress unit; eight rows of fb = MB/Z, fa = |FA|/A, fv = V/A.



 {
 -----------------------------------------------------------
 Stresses in {
 Comb                       fb                     fa                     fv
 1                           }                      }                      }
 2                           }                      }                      }
 3                           }                      }                      }
 4                           }                      }                      }
 5                           }                      }                      }
 6                           }                      }                      }
 7                           }                      }                      }
 8                           }                      }                      }

 fb = Mb/Z bending, fa = |F|/A axial, fv = V/A shear stress.
