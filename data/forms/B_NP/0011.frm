% VIII-2 4.15.3.4: membrane stress in the head with the additional stress
% K4*Q/(Rm*th), against 1.25 Sh; the formula and its equation number.


 SADDLE SUPPORTS - ASME VIII-2 4.15: HEAD STRESS
 ----------------------------------------------------------------------------
 sigma5 = {                                  {
 Stresses in {
                          Saddle 1        Saddle 2        1.25 Sh
 sigma5 ................. {               {               {
