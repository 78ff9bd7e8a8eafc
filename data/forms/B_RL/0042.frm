% Fixed tubesheet, VIII-2 4.18.8.4 step 9, Ft >= Ct: the elastic buckling
% limit Stb = MIN[pi^2 Et/(fs Ft^2), St].


 Ft >= Ct: Stb = MIN[pi^2 Et/(fs Ft^2), St]
   = MIN[pi^2*{              /({          *{          ^2), {
     ] = {
