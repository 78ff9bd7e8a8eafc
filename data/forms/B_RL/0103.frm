% U-tube tubesheet, ASME VIII-2 4.18.6.4 and 4.18.7.4 step 1: the outer
% tube limit diameter Do = 2 ro + dt, the ligament efficiency mu = (p-dt)/p,
% the effective tube hole diameter d* = MAX[dt-2 tt (Et/E)(St/S) rho, dt-2 tt],
% the effective pitch p* = p/sqrt(1-4 MIN(AL,4 Do p)/(pi Do^2)) and
% the effective ligament efficiency mu* = (p*-d*)/p*.


 TUBE FIELD, EFFECTIVE DIAMETER AND PITCH (VIII-2 4.18.6.4, 4.18.7.4 step 1)

 Do = 2 ro + dt = 2*{           + {           = {
 mu = (p - dt)/p = ({           - {           )/{           = {

 d* = MAX[dt - 2 tt (Et/E)(St/S) rho, dt - 2 tt]
    = MAX[{           - 2*{           *({              /{
      )*({           /{           )*{          , {           - 2*{
      ] = {

 Lane area, AL ......... {
 p* = p/sqrt(1 - 4 MIN(AL, 4 Do p)/(pi Do^2))
    = {          /sqrt(1 - 4 MIN(AL, 4*{          *{          )
      /(pi*{          ^2)) = {

 mu* = (p* - d*)/p* = ({           - {           )/{           = {
