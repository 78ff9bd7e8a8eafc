% Bellows joint in German notation (record 122 of a German-notation bellows calculation);
% the values are printed by their record word; pages 94 to 100 with page number and count.


 {   KOMPENSATOR - BALGBERECHNUNG
 Spannungen in {
 W258. {         W304. {         W259. {         W262. {         W306. {
 W260. {         W263. {         W305. {         W307. {         W261. {
                                                    Seite { von {
