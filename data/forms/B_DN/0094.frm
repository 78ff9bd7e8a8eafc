% Bellows joint in German notation (record 122 of a German-notation bellows calculation);
% the values are printed by their record word; pages 94 to 100 with page number and count.


 {   KOMPENSATOR - BALGBERECHNUNG
 W286. {         W285. {         W284. {         W289. {         W251. {
 W250. {         W249. {         W254. {         W253. {         W252. {
 W257. {         W256. {         W255. {         W225. {         W226. {
 W227. {         W201. {         W202. {         W203. {         W204. {
 W205. {         W206. {         W207. {         W208. {         W209. {
 W210. {         W211. {         W212. {         W213. {         W214. {
 W215. {         W216. {         W217. {         W218. {         W219. {
 W220. {         W221. {         W222. {         W223. {         W224. {
                                                    Seite { von {
