% Stiffening rings of a cylinder under external pressure, ASME VIII-1
% UG-29(a): B = 3/4 P Do / (ts + As/Ls), factor A from the chart,
% Is = Do^2 Ls (ts + As/Ls) A / 14 for the ring alone and
% I's = Do^2 Ls (ts + As/Ls) A / 10.9 with a shell strip of 1.1 sqrt(Do ts).


 {
 Ring material: {
 Ext. design pressure, P ... {             Design temperature ... {
 Outside diameter, Do ...... {             Length between supports {
 Shell thickness, ts ....... {             Ring bar thickness ... {
 Ring area, As ............. {             Ring bar height ...... {
 Length for the ring, Ls ... {             Number of rings ...... {
 Factor B = 3/4*P*Do/(ts+As/Ls) {          Factor A ............. {
 Moments of inertia in {
 Required Is  (ring alone, /14) ......... {
 Required I's (ring and shell, /10.9) ... {
 Shell strip 1.1*sqrt(Do*ts) {             Strip thickness, ts .. {
 I of the ring alone ....... {             I of the shell strip . {
 Centroid of ring and strip  {
 I' of ring and shell strip  {
 Ring alone: Is {             <= I  {
 With shell: I's {            <= I' {
 {
