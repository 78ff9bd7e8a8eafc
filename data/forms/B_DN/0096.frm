% Bellows joint in German notation (record 122 of a German-notation bellows calculation);
% the values are printed by their record word; pages 94 to 100 with page number and count.


 {   KOMPENSATOR - BALGBERECHNUNG
 W240. {         W241. {         W242. {         W243. {         W244. {
 W245. {         W246. {         W247. {         W248. {
                                                    Seite { von {
