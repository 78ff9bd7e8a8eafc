% ASME VIII-1 UHX-13.7 fixed tubesheet: effect of plasticity at the
% shell-tubesheet and channel-tubesheet junctions: the limits, S*y, the
% factors facts and factc and the reduced moduli E*s and E*c.


 EFFECT OF PLASTICITY, UHX-{
 Shell (band) yield strength, Sy,s ................... {
 Channel yield strength, Sy,c ........................ {
 Shell (band) allowable stress, Ss ................... {
 Channel allowable stress, Sc ........................ {
 Shell limit, SPS,s .................................. {
 Channel limit, SPS,c ................................ {
 S*y,s = min(Sy,s, SPS,s/2) .......................... {
 S*y,c = min(Sy,c, SPS,c/2) .......................... {
 facts = 1.4 - 0.4 |sigma s,b| / S*y,s .. {          min(1, facts) .. {
 factc = 1.4 - 0.4 |sigma c,b| / S*y,c .. {          min(1, factc) .. {
 Reduced shell modulus, E*s = facts Es ............... {
 Reduced channel modulus, E*c = factc Ec ............. {
