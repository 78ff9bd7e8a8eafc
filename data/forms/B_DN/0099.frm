% Bellows joint in German notation (record 122 of a German-notation bellows calculation);
% the values are printed by their record word; pages 94 to 100 with page number and count.


 {   KOMPENSATOR - SPANNUNGSNACHWEIS
 W308 ......... {           W309 ......... {          {
 W310 ......... {           W311 ......... {          {
 W312 ......... {           W313 ......... {          {
                                                    Seite { von {
