% Fixed tubesheet, VIII-2 4.18.8.4 step 4: QZ2 = (Zv + Q1 Zm) Xa^4/2,
% U = (Zw + (rhos - 1) Zm) Xa^4/(1 + Phi Zm).


 QZ2 = (Zv + Q1 Zm) Xa^4/2
     = ({          + {          *{          )*{          ^4/2
     = {
 U = (Zw + (rhos - 1) Zm) Xa^4/(1 + Phi Zm)
   = ({          + ({          - 1)*{          )*{          ^4
     /(1 + {          *{          ) = {
