% ASME VIII-1 UHX-14.6 effect of plasticity on an integral shell and
% channel: yield strengths Sy,s and Sy,c, allowables S, A3 = max(f S, SPS),
% the yield terms min(Sy, A3/2), the factors facts' and factc' and the
% factors used (at most 1), the reduced moduli Es* and Ec*.


 EFFECT OF PLASTICITY (ASME VIII-1 UHX-14.6)
 Rule UHX-{
 Yield strength: shell Sy,s {               channel Sy,c {
 Allowable stress: shell Ss {               channel Sc {
 A3 = MAX(f*S, SPS): shell {                channel {
 Yield term MIN(Sy, A3/2): shell {          channel {
 facts' ............ {              facts = MIN(facts', 1) ... {
 factc' ............ {              factc = MIN(factc', 1) ... {
 Reduced modulus: shell Es* {               channel Ec* {
