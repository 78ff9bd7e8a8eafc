% Bellows joint in German notation (record 122 of a German-notation bellows calculation);
% the values are printed by their record word; pages 94 to 100 with page number and count.


 {   KOMPENSATOR - BALGBERECHNUNG
 W293. {         W314. {         W297. {         W291. {         W283. {
 W264. {         W296. {         W273. {         W268. {         W269. {
 W298. {         W303. {         W302. {         W301. {
                                                    Seite { von {
