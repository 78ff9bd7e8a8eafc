% Bellows joint in German notation (record 122 of a German-notation bellows calculation);
% the values are printed by their record word; pages 94 to 100 with page number and count.


 {   KOMPENSATOR - BALGBERECHNUNG
 W228. {         W229. {         W230. {         W231. {         W232. {
 W233. {         W234. {         W235. {         W236. {         W237. {
 W238. {         W239. {
                                                    Seite { von {
