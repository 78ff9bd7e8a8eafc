% The five allowables with hoop compression per combination. Fields: stress
% unit; eight rows of Fxha, Fbha, Fhba, Fvha, Fhva.



 ALLOWABLES WITH HOOP COMPRESSION, stresses in {
 Comb            Fxha          Fbha          Fhba          Fvha          Fhva
 1                  }             }             }             }             }
 2                  }             }             }             }             }
 3                  }             }             }             }             }
 4                  }             }             }             }             }
 5                  }             }             }             }             }
 6                  }             }             }             }             }
 7                  }             }             }             }             }
 8                  }             }             }             }             }
