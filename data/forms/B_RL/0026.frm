% Fixed tubesheet, VIII-2 4.18.8.4 step 7, Pe = 0:
% sigma = 6 Q2/(mu* (h - h'g)^2).


 Pe = 0: sigma = 6 Q2/(mu* (h - h'g)^2)
   = 6*{          /({          *({          - {          )^2)
   = {
