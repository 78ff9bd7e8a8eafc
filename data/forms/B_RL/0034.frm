% Fixed tubesheet, VIII-2 4.18.8.4 step 9, Pe = 0: sigma t,1 = [(Ps xs
% - Pt xt) - 2 Q2 Ft,min/ao^2]/(xt - xs), sigma t,2 with Ft,max.


 sigma t,1 = [(Ps xs - Pt xt) - 2 Q2 Ft,min/ao^2]/(xt - xs)
   = [({            *{          - {            *{
     ) - 2*{          /{          ^2*{          ]
     /({          - {          ) = {
 sigma t,2 = [(Ps xs - Pt xt) - 2 Q2 Ft,max/ao^2]/(xt - xs)
   = [({            *{          - {            *{
     ) - 2*{          /{          ^2*{          ]
     /({          - {          ) = {
