% Wind load, ASCE 7: velocity pressure q = c Kz Kzt f1 f2 V^2 (c = 0.00256
% in US units), Kz the exposure coefficient at the height z (Table 26.10-1),
% wind force F = q G Cf Af on the projected area, wind moment F times its arm.



 WIND LOAD (ASCE 7)
 Risk category ............... {
 Shell outside diameter ...... {
 Length exposed to wind ...... {
 Effective wind diameter ..... {
 Projected area, Af .......... {
 Exposure coefficient, Kz .... {            Topographic factor, Kzt {
 Velocity pressure factor, f1  {            Factor, f2 ............ {
 Basic wind speed, V, in {     {
 Velocity pressure, q ........ {
   constant, c ............... {
   rule ...................... {
 Gust effect factor, G ....... {            Force coefficient, Cf . {
 Wind force, F = q*G*Cf*Af ... {
 Wind force given ............ {
 Lever arm of the wind force . {
 Wind moment, F * arm ........ {
                                                                               *
