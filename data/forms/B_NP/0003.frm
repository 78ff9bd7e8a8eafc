% VIII-2 4.15.3.1: shear force T (eq. 4.15.3) at the saddles, the ratios
% a/Rm and the share of the horn coefficient K6 of each saddle.


 SADDLE SUPPORTS - ASME VIII-2 4.15: SHEAR FORCES AND RATIOS
 ----------------------------------------------------------------------------
                          Saddle 1        Saddle 2
 Shear force, T ......... {               {               {
 Ratio a/Rm ............. {               {
 Horn factor K6 ......... {               {
