% The ratios without hoop compression per combination. Fields: stress unit
% (not used in the rows); eight rows of Kv, R4, R5, R6, RB.



 RATIOS WITHOUT HOOP COMPRESSION ({)
 Comb              Kv            R4            R5            R6            RB
 1                  }             }             }             }             }
 2                  }             }             }             }             }
 3                  }             }             }             }             }
 4                  }             }             }             }             }
 5                  }             }             }             }             }
 6                  }             }             }             }             }
 7                  }             }             }             }             }
 8                  }             }             }             }             }

 A ratio above 1.0 exceeds the allowable.
