% TEMA fixed tubesheet: allowable tube-to-tubesheet joint loads
% Lmax = At Sa fr (ASME VIII-1 Appendix A, Table A-2), without and
% with a qualification test, '*' where the largest joint load exceeds
% the allowable load of the joint type ('-' under Division 2 rules).


 ALLOWABLE JOINT LOADS, TABLE A-2                     {

 Loads in .........{
                              Without test             With test
 Joint type (Table A-2)      fr      Lmax           fr      Lmax
 (a) welded, a >= 1.4t        }           }{           }           }{
 (b) welded, a < 1.4t         }           }{           }           }{
 (b-1) welded, a < t          }           }{           }           }{
 (c) welded, expanded         }           }{           }           }{
 (d) welded, expanded         }           }{           }           }{
 (e) welded, expanded         }           }{           }           }{
 (f) welded, expanded         }           }{           }           }{
 (g) expanded, 2 grooves      }           }{           }           }{
 (h) expanded, 1 groove       }           }{           }           }{
 (i) expanded, no groove      }           }{           }           }{
