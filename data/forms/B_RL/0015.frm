% Fixed tubesheet, VIII-2 4.18.8.4 step 4: K = A/Do,
% F = (1 - nu*)/E* (lambdas + lambdac + E ln K), Phi = (1 + nu*) F,
% Q1 = (rhos - 1 - Phi Zv)/(1 + Phi Zm), QZ1 = (Zd + Q1 Zw) Xa^4/2.


 STEP 4: K, F, Phi, Q1, QZ1
 K = A/Do = {           /{           = {
 F = (1 - nu*)/E* (lambdas + lambdac + E ln K)
   = (1 - {         )/{              *({
     + {              + {              *ln({          ))
   = {
 Phi = (1 + nu*) F = (1 + {         )*{           = {
 Q1 = (rhos - 1 - Phi Zv)/(1 + Phi Zm)
    = ({          - 1 - {          *{          )/(1 + {
      *{          ) = {
 QZ1 = (Zd + Q1 Zw) Xa^4/2
     = ({          + {          *{          )*{          ^4/2
     = {
