% Fixed tubesheet, VIII-2 4.18.8.4 step 11, channel integral with the
% tubesheet: sigma c,m = ac^2 Pt/((Dc + tc) tc), sigma c,b = (6 kc/tc^2)
% [betac deltac Pt - 6 (1 - nu*^2)/E* (ao^3/h^3)(1 + h betac/2)(Pe (Zv + Zm
% Q1) + 2 Zm Q2/ao^2)], sigma c = |sigma c,m| + |sigma c,b|.


 STEP 11: CHANNEL STRESSES AT THE TUBESHEET
 sigma c,m = ac^2 Pt/((Dc + tc) tc)
   = {            *{          ^2/(({          + {          )*{
     ) = {
 sigma c,b = (6 kc/tc^2)[betac deltac Pt - 6 (1 - nu*^2)/E* (ao^3/h^3)
             (1 + h betac/2)(Pe (Zv + Zm Q1) + 2 Zm Q2/ao^2)]
   = (6*{              /{          ^2)*[{          *{
     *{            - 6*(1 - {         ^2)/{
     *({          ^3/{          ^3)*(1 + {          *{
     /2)*({          *({          + {          *{          )
     + 2*{          *{          /{          ^2)]
   = {
 sigma c = |sigma c,m| + |sigma c,b| = |{            | + |{
     | = {
