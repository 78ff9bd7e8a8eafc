% Fixed tubesheet, VIII-2 4.18.8.4 step 7: Q3 = Q1 + 2 Q2/(Pe ao^2),
% Fm = largest |Fm(x)| of Fm(x) = [Qm(x) + Q3 Qv(x)]/2 for 0 <= x <= Xa,
% sigma = (1.5 Fm/mu*)(2 ao/(h - h'g))^2 Pe.


 Q3 = Q1 + 2 Q2/(Pe ao^2)
    = {          + 2*{          /({          *{          ^2)
    = {
 Fm(x) = [Qm(x) + Q3 Qv(x)]/2, largest |Fm(x)| at x = {
    Fm({      ) = [Qm(x) + {          *Qv({      )]/2 = {
    Fm = {
 sigma = (1.5 Fm/mu*)(2 ao/(h - h'g))^2 Pe
    = {          *(1.5*{          /{          )*(2*{
      /({          - {          ))^2
    = {
