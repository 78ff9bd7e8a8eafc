% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 9: the tubesheet bending
% stress sigma = 6 M/(mu* (h - hg')^2) of the governing load case against
% 2 S, and the largest required thickness of the load cases against h.


 TUBESHEET BENDING STRESS (VIII-2 4.18.7.4 step 9)

 sigma = 6 M/(mu* (h - hg')^2)
       = 6*{              /({         *({          - {          )^2)
       = {
 {
 |sigma| = {                    <= 2 S = {
 {
 {
