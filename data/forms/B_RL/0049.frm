% Fixed tubesheet, VIII-2 4.18.8: the shell and channel total stresses of an
% operating load case against SPS (VIII-2 5.5.6.1).


 sigma s = {                   limit {
 {
 sigma c = {                   limit {
 {
