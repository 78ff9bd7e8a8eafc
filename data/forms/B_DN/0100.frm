% Bellows joint in German notation (record 122 of a German-notation bellows calculation);
% the values are printed by their record word; pages 94 to 100 with page number and count.


 {   KOMPENSATOR - LASTSPIELZAHL         Spannungen in {
 W258 ..... {          W259 ..... {          W259 ..... {
 W262 ..... {          W262 ..... {          W304 ..... {
 W304 ..... {          W306 ..... {          W306 ..... {
 W270 ..... {          W271 ..... {          W272 ..... {
 f {
   W275 ... {
 f {
   W274 ... {
 W277 ..... {          W276 ..... {          W280 ..... {
 W281 ..... {          W282 ..... {          W299 ..... {
                                                    Seite { von {
