% Fixed tubesheet, VIII-2 4.18.7: the shell total stress of a design load
% case against 1.5 S (SPS where the modulus was reduced).


 sigma s = {                   limit {
 {
