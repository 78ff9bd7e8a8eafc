% Areas of a hillside (off-centre) opening under external pressure,
% ASME VIII-1 UG-37(d)(1): half the area of UG-37(c) with F = 1 and tr
% of UG-28, in the plane of the chord beside the plane of the axis.


 HILLSIDE OPENING, EXTERNAL PRESSURE (ASME VIII-1 UG-37(d)(1), F = 1)
 The chord lies in {

                               Plane of the chord    Plane of the axis
 Chord c / opening d ......... {                     {
 tr of the host, UG-28, tre .. {
 tr of the nozzle, UG-28 ..... {
 A1 = (E1*t-tre)*width ....... {                     {
 A2 (chord: A2/sin(theta3)) .. {                     {
 A3, inward projection ....... {
 A4 = A41 + A42 + A43 ........ {
 A5 = (Dp-d-2*tn)*te*fr4*fp .. {                     {
 Available, A1 to A5 ......... {                     {
 Required area Ae = 0.5*(c or d + 2*tn*(1-fr1))*tre
 Required area ............... {                     {
 Reinforcement by area: {
