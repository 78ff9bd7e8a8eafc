% Fixed tubesheet, VIII-2 4.18.8.4 step 9: sigma t,1 = [(Ps xs - Pt xt)
% - Pe Ft,min]/(xt - xs), sigma t,2 the same with Ft,max.


 sigma t,1 = [(Ps xs - Pt xt) - Pe Ft,min]/(xt - xs)
   = [({            *{          - {            *{
     ) - {          *{          ]/({          - {          )
   = {
 sigma t,2 = [(Ps xs - Pt xt) - Pe Ft,max]/(xt - xs)
   = [({            *{          - {            *{
     ) - {          *{          ]/({          - {          )
   = {
