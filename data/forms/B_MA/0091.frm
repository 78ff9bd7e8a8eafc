% Bellows joint (VIII-1 26-6.4): column instability due to internal pressure.


 COLUMN INSTABILITY (26-6.4)
 Psc = {
 Psc ......................................... {
 P .................... {               <= Psc ................. {
 Sy* = {
 Sy* ......................................... {
