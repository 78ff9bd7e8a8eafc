% Fixed tubesheet, VIII-2 4.18.8.4 step 10: the shell bending stress
% sigma s,b = (6 ks/ts^2)[betas deltas Ps + 6 (1 - nu*^2)/E* (ao^3/h^3)
% (1 + h betas/2)(Pe (Zv + Zm Q1) + 2 Zm Q2/ao^2)] and the total
% sigma s = |sigma s,m| + |sigma s,b|.


 sigma s,b = (6 ks/ts^2)[betas deltas Ps + 6 (1 - nu*^2)/E* (ao^3/h^3)
             (1 + h betas/2)(Pe (Zv + Zm Q1) + 2 Zm Q2/ao^2)]
   = (6*{              /{          ^2)*[{          *{
     *{            + 6*(1 - {         ^2)/{
     *({          ^3/{          ^3)*(1 + {          *{
     /2)*({          *({          + {          *{          )
     + 2*{          *{          /{          ^2)]
   = {
 sigma s = |sigma s,m| + |sigma s,b| = |{            | + |{
     | = {
