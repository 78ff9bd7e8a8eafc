% Fixed tubesheet, VIII-2 4.18.8.4 step 9: the larger axial tube stress of
% an operating load case against 2 St.


 sigma t,max = MAX[|sigma t,1|, |sigma t,2|]
   = MAX[|{              |, |{              |] = {
 sigma t,max = {                 <= 2 St  = {
 {
