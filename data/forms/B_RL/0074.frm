% VIII-2 4.18.10.4 step 6, configuration a: the tubesheet effective
% temperature T' = (T' + T's + T'c)/3 and the mean temperatures.


 VIII-2 4.18.10.4 STEP 6  MEAN METAL TEMPERATURES     configuration {
 T'* = {                                             (eq. {  )
   T' {          T's {          T'c {
 T'* = {
 Shell:   T's,m = (T's + T'*)/2 ...... ({          + {          )/2
   T's,m {
 Channel: T'c,m = (T'c + T'*)/2 ...... ({          + {          )/2
   T'c,m {
