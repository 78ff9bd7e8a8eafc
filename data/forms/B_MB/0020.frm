% TEMA fixed tubesheet: shell and tube longitudinal stresses (RCB-7.161,
% RCB-7.22; the shell's largest magnitude |max| of either sign and its
% most negative) with '*' beside a stress over its allowable, the tube-to-
% tubesheet joint loads and the effective design pressures P for
% bending (RCB-7.132) and shear (RCB-7.133), shell and tube side.


 STRESS SUMMARY, TEMA RCB-7                           {

                              No expansion joint          With expansion joint
                             uncorroded    corroded     uncorroded    corroded
 Stresses in ............{
 Shell stress, |max| ...                 }{          }{          }{          }{
 Shell stress, compr. ..                 }{          }{          }{          }{
 Tube stress, tension ..                 }{          }{          }{          }{
 Tube stress, compr. ...                 }{          }{          }{          }{
 Joint load Wj ......... {               }           }           }           }
 Effective pressures in .{
 P bending, shell side .                 }           }           }           }
 P bending, tube side ..                 }           }           }           }
 P shear, shell side ...                 }           }           }           }
 P shear, tube side ....                 }           }           }           }

 * = stress above its allowable (shell: Ss or the compressive allowable;
     tube: St or the buckling allowable Sc/Fs)
