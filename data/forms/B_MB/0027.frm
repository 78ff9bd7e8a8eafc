% TEMA fixed tubesheet: shell longitudinal stress (RCB-7.161): the largest
% magnitude over the pressure combinations (|max|, of either sign) against
% the shell allowable Ss, the most negative against the compressive
% allowable (new and corroded shell), '*' beside a stress over its
% allowable; the pressure terms of the seven combinations of the shell
% stress. Columns with the expansion joint print '-' when that pass did
% not run.


 SHELL LONGITUDINAL STRESS, RCB-7.161                 {
                              No expansion joint          With expansion joint
                             uncorroded    corroded     uncorroded    corroded
 Stresses in ............{
 Tension, stresses in ...{
 Allowable Ss ..........                 }           }           }           }
 Shell stress, |max| ...                 }{          }{          }{          }{
 Compression, in ........{
 Compr. allowable ......                 }           }           }           }
 Shell stress, compr. ..                 }{          }{          }{          }{
 Pressure terms in ......{
 Pt - Pt' ..............                 }           }           }           }
 Ps' ...................                 }           }           }           }
 -Pd ...................                 }           }           }           }
 Pt + Ps' - Pt' ........                 }           }           }           }
 Pt - Pd - Pt' .........                 }           }           }           }
 Ps' - Pd ..............                 }           }           }           }
 Pt - Pd + Ps' - Pt' ...                 }           }           }           }
 * = stress above its allowable
