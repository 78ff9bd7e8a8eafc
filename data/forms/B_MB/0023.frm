% TEMA fixed tubesheet: equivalent bolting pressures Pbt and Pbs
% (RCB-7.1342) from the flange moments Mt and Ms on the tubesheet.


 BOLTING PRESSURES, TEMA RCB-7.1342                   {

                              No expansion joint          With expansion joint
                             uncorroded    corroded     uncorroded    corroded
 Pressure unit ..........{
 Pbt, tube side ........                 }           }           }           }
 Pbs, shell side .......                 }           }           }           }

 Flange moment on the tube side Mt ..............{
 Flange moment on the shell side Ms .............{
