% Axial and bending allowables with hoop compression per combination.
% Fields: stress unit; eight rows of Fxha, fx, C2, Fhxa, Fbha, C4, C3, Fhba.



 AXIAL AND BENDING WITH HOOP COMPRESSION, stresses in {
 Comb      Fxha      fx      C2    Fhxa    Fbha      C4      C3    Fhba
 1            }       }       }       }       }       }       }       }
 2            }       }       }       }       }       }       }       }
 3            }       }       }       }       }       }       }       }
 4            }       }       }       }       }       }       }       }
 5            }       }       }       }       }       }       }       }
 6            }       }       }       }       }       }       }       }
 7            }       }       }       }       }       }       }       }
 8            }       }       }       }       }       }       }       }
