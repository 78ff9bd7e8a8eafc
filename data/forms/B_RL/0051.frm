% Fixed tubesheet, VIII-2 4.18.8: the shell total stress of an operating
% load case against SPS (VIII-2 5.5.6.1).


 sigma s = {                   limit {
 {
