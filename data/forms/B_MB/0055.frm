% TEMA fixed tubesheet, shell-side and tube-side pressures combined:
% longitudinal stresses with '*' over the allowable, joint loads, and
% the effective design pressure P for bending and shear (RCB-7.132,
% RCB-7.133) of the combined pressures.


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
 P bending, combined ...                 }           }           }           }
 P shear, combined .....                 }           }           }           }

 * = stress above its allowable
 Shell-side and tube-side pressures acting together (differential design)
