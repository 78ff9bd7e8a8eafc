% Fixed tubesheet, VIII-2 4.18.8.4 step 9: the smaller axial tube stress;
% a compressive one must not exceed Stb in magnitude.


 sigma t,min = MIN[sigma t,1, sigma t,2] = MIN[{              , {
     ] = {
 |sigma t,min| = {                 <= Stb = {
 {
