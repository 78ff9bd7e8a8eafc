% TEMA fixed tubesheet: shell longitudinal stress (RCB-7.161) against the
% shell allowable Ss in tension and the compressive allowable (new and
% corroded shell), '*' beside a stress over its allowable; the pressure
% terms of the seven pressure combinations of the shell stress.


 SHELL LONGITUDINAL STRESS, RCB-7.161                 {
                              No expansion joint          With expansion joint
                             uncorroded    corroded     uncorroded    corroded
 Stresses in ............{
 Tension, stresses in ...{
 Allowable Ss ..........                 }           }           }           }
 Shell stress, tension .                 }{          }{          }{          }{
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
