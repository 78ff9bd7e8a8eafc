% TEMA fixed tubesheet: pressure terms of the tube stress (RCB-7.22) and
% the tube buckling data (RCB-7.24): effective-length factor k,
% unsupported span l, column factor Cc = (2 pi^2 Et / Sy)^0.5,
% slenderness k l / r and radius of gyration r = 0.25 (do^2 + di^2)^0.5.


 TUBE STRESS TERMS, BUCKLING RCB-7.24                 {
                              No expansion joint          With expansion joint
                             uncorroded    corroded     uncorroded    corroded
 Stresses in ............{
 Pressure terms in ......{
 Pt* ...................                 }           }           }           }
 -Ps* ..................                 }           }           }           }
 Pd ....................                 }           }           }           }
 Pt* - Ps* .............                 }           }           }           }
 Pd + Pt* ..............                 }           }           }           }
 Pd - Ps* ..............                 }           }           }           }
 Pd + Pt* - Ps* ........                 }           }           }           }
 Stresses in ............{
 Effective-length factor k ..................{
 Unsupported tube span l ....................{
 Column factor Cc ...........................{
 Slenderness k l / r ........................{
 Radius of gyration r .......................{
