% Minimum attachment welds of a nozzle, ASME VIII-1 UW-16(b), (c) and
% Fig. UW-16.1: the neck's outer fillet against its least throat tc and a
% pad's outer fillet against 0.5 tmin, tmin from the nominal thicknesses of
% the two parts each weld joins; the throat of a fillet is 0.7 of its leg.


 MINIMUM ATTACHMENT WELDS (ASME VIII-1 UW-16(c), FIG. UW-16.1)
 Thicknesses nominal (UW-16(b)); the throat of a fillet is 0.7 of its leg.
 Neck fillet (to the pad with one), leg w41 ........ {
   tmin = min(3/4 in, t or te, tn) ................. {
   Least throat, tc = min(1/4 in, 0.7*tmin) ........ {
   Throat, 0.7*w41 ................................. {                {
 Pad outer fillet, leg w42 ......................... {
   tmin = min(3/4 in, te, t) ....................... {
   Least throat, 0.5*tmin .......................... {
   Throat, 0.7*w42 ................................. {                {
 {
