% Fixed tubesheet, VIII-2 4.18.8.4 step 7: the bending stress of the
% design load cases against 1.5 S.


 {
 |sigma| = {                   <= 1.5 S = {
