% Static head of the liquid (ASME VIII-1 UG-22(b)): per side the design
% pressure given, the static head pressure rho g h of the liquid column
% (density rho, liquid height h) and the design pressure with the static
% head, which the parts of that side are designed for.


 STATIC HEAD, ASME VIII-1 UG-22(b)
 -----------------------------------------------------------------------------
                                                   Shell side     Tube side
 Design pressure given ........ {                          }             }
 Static head pressure ps ...... {                          }             }
 Liquid density rho ........... {                          }             }
 Liquid height h .............. {                          }             }
 Design pressure with head P .. {                          }             }
