% Fixed tubesheet, VIII-2 4.18.8.4 step 9: the factor of safety
% fs = MAX[3.25 - 0.25 (Zd + Q3 Zw) Xa^4, 1.25].


 fs = MAX[3.25 - 0.25 (Zd + Q3 Zw) Xa^4, 1.25]
    = MAX[3.25 - 0.25*({          + {          *{          )*{
      ^4, 1.25] = MAX[{          , 1.25] = {
