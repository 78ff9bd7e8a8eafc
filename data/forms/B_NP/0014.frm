% VIII-2 Table 4.15.1: the coefficients K4, K5 and K6, the ratios a/Rm and
% the horn factors of both saddles.


 SADDLE SUPPORTS - ASME VIII-2 4.15: COEFFICIENTS (2)
 ----------------------------------------------------------------------------
 K4 ..... {            K5 ..... {            K6 ..... {
                          Saddle 1        Saddle 2
 Ratio a/Rm ............. {               {
 Horn factor ............ {               {
