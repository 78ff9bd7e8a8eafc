% VIII-2 4.15.3.5: the bending moment K6*Q*Rm of the horn of each saddle.


 SADDLE SUPPORTS - ASME VIII-2 4.15: HORN MOMENTS
 ----------------------------------------------------------------------------
 Moments in {
                          Saddle 1        Saddle 2
 K6*Q*Rm ................ {               {
