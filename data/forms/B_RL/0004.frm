% Fixed tubesheet, VIII-2 4.18.6.4 and 4.18.8.4 step 1: Do = 2 ro + dt,
% mu = (p - dt)/p, d* = MAX[dt - 2 tt (Ett/E)(Stt/S) rho, dt - 2 tt],
% p* = p/sqrt(1 - 4 MIN(AL, 4 Do p)/(pi Do^2)), mu* = (p* - d*)/p*.


 STEP 1: EFFECTIVE GEOMETRY (VIII-2 4.18.6.4)

 Do = 2 ro + dt = 2*{           + {           = {
 mu = (p - dt)/p = ({           - {           )/{
    = {

 d* = MAX[dt - 2 tt (Ett/E)(Stt/S) rho, dt - 2 tt]
    = MAX[{           - 2*{           *({              /{
      )*({           /{           )*{          ,
      {           - 2*{           ] = {

 Lane area, AL ......... {
 p* = p/sqrt(1 - 4 MIN(AL, 4 Do p)/(pi Do^2))
    = {          /sqrt(1 - 4 MIN({             , 4*{
      *{          )/(pi*{          ^2)) = {

 mu* = (p* - d*)/p* = ({           - {           )/{
     = {
