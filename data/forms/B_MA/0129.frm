% Bellows joint (VIII-1 26-3): limits of application.



 Limits of application (26-3)
 N q .................. {               3 Db ................... {
 Largest ply thickness, tmax ......... {
 n t .................. {               tmax ................... {
 Number of plies, n .................. {
 1.8 sqrt(t' D') (shell length) ....... {
