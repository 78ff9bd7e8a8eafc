% VIII-2 4.15.3.5: the lengths of shell that act with the saddle on each
% side of it, x1 and x2 = 0.78*sqrt(Rm*t) (eq. 4.15.22 and 4.15.23).


 SADDLE SUPPORTS - ASME VIII-2 4.15: EFFECTIVE LENGTHS
 ----------------------------------------------------------------------------
                          Saddle 1        Saddle 2
 x2 ..................... {               {
 x1 = 0.78*sqrt(Rm*t) ... {               {
