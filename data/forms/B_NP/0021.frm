% VIII-2 4.15.3: the coefficient K11 and the horizontal splitting force
% K11*Q of each saddle on the saddle section.


 SADDLE SUPPORTS - ASME VIII-2 4.15: SPLITTING FORCE
 ----------------------------------------------------------------------------
 Coefficient, K11 ............ {           Unit of force ..... {
                          Saddle 1        Saddle 2
 K11*Q .................. {               {
