% Fixed tubesheet, VIII-2 4.18.8.4 step 9: the larger axial tube stress of
% a design load case against the tube allowable St.


 sigma t,max = MAX[|sigma t,1|, |sigma t,2|]
   = MAX[|{              |, |{              |] = {
 sigma t,max = {                 <= St    = {
 {
