% Fixed tubesheet, VIII-2 4.18.8.4 step 9, Pe = 0: the factor of safety
% fs = 1.25.


 Pe = 0: factor of safety fs = 1.25
