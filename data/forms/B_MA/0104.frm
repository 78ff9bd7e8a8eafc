% Lifting lug plate: capacity in the hole ligament S t / k1 with the
% radius B of the lug's rounded end and the radius d of its pin hole,
% k1 = 0.33/(B - d) + 0.76 (d + B)/(B - d)^2, and in bending 1.5 S t L / k2
% with k2 = 10.4 (A + 0.5)/L + 1, against the load per lug P = f W / n: the
% weight W the lug set lifts, times the impact factor f of the lift, shared by
% the n lugs of the set.


 {
 LIFTING LUG
 Lug material: {
 Pad material: {
 Lug thickness, t ........... {             Lug length, L ......... {
 Lug end radius, B .......... {             Hole radius, d ........ {
 Weld base size ............. {             Shell radius, R ....... {
 Allowable stress of the lug, S ........... {
 Shell thickness under the lug, ts ........ {
 Yield strength of the shell, Sy .......... {
 Weight lifted by the set, W  {             Impact factor, f ...... {
 Load per lug, P = f*W/n .... {
 Load height, A ............. {             Length in k2 .......... {
 Number of lugs sharing the load, n ....... {
 Capacity in the ligament, S*t/k1 ......... {
 Capacity in bending, 1.5*S*t*L/k2 ........ {
 Allowable load of the lug, the lesser .... {
{
                                                                               *
