% Fixed tubesheet, VIII-2 4.18.8.4 step 7: the bending stress of the
% operating load cases against SPS (VIII-2 5.5.6).


 {
 |sigma| = {                   <= SPS = {
