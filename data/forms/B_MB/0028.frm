% TEMA fixed tubesheet: tube longitudinal stress (RCB-7.22) against the
% tube allowable St in tension and the allowable compressive stress
% Sc / Fs (RCB-7.24, not above St) with the factor of safety Fs, '*'
% beside a stress over its allowable; Pt* = Pt' - (ft/Fq) Pt and
% Ps* = Ps' - (fs/Fq) Ps.


 TUBE LONGITUDINAL STRESS, RCB-7.22                   {
                              No expansion joint          With expansion joint
                             uncorroded    corroded     uncorroded    corroded
 Stresses in ............{
 Lengths in .............{
 Diameter G ............                 }           }           }           }
 Factor of safety Fs ...                 }           }           }           }
 Tension, stresses in ...{
 Allowable St ..........                 }           }           }           }
 Tube stress, tension ..                 }{          }{          }{          }{
 Compression, in ........{
 Allowable Sc/Fs .......                 }           }           }           }
 Tube stress, compr. ...                 }{          }{          }{          }{
 Pressures in ...........{
 Pt* ...................                 }           }           }           }
 Ps* ...................                 }           }           }           }
 * = stress above its allowable
