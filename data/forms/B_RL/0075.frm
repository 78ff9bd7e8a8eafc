% VIII-2 4.18.10.4 step 6: the tubesheet effective temperature and the
% mean temperatures of configurations b to f and A.


 VIII-2 4.18.10.4 STEP 6  MEAN METAL TEMPERATURES     configuration {
 T'* = {                                             (eq. {  )
   T' {          T's or T'c {
 T'* = {
 Shell:   T's,m = (T's + T'*)/2 ...... ({          + {          )/2
   T's,m {
 Channel: T'c,m = (T'c + T'*)/2 ...... ({          + {          )/2
   T'c,m {
