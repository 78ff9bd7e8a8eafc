% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 5: K = A/Do and
% F = (1-nu*)/E* (lambda_s + lambda_c + E ln K), the terms of a side that
% is gasketed to the tubesheet being zero; F of the governing load case.


 FACTOR F (VIII-2 4.18.7.4 step 5)

 K = A/Do = {           /{           = {

 F by eq. 4.18.{    (a gasketed side has lambda = 0)
 F = (1 - nu*)/E* (lambda_s + lambda_c + E ln K)
   = (1-{        )/{              *({              + {
     + {              *ln({         )) = {
