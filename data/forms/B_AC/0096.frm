% Areas of a hillside (off-centre) opening, ASME VIII-1 UG-37 and
% Fig. UG-37: the plane of the chord of the oblique cut (F', the neck's
% share over sin(theta3)) beside the plane of the axis; corroded sizes.


 HILLSIDE OPENING, AREAS IN TWO PLANES (ASME VIII-1 UG-37)
 Offset of the axis, e ....... {
 The chord lies in {

                               Plane of the chord    Plane of the axis
 Chord c / opening d ......... {                     {
 Factor F' / F ............... {                     {
 Width for A1 ................ {                     {
 A1 = (E1*t-F*tr)*width ...... {                     {
 A2 (chord: A2/sin(theta3)) .. {                     {
 A3, inward projection ....... {
 A41, neck weld .............. {
 A42, outer pad weld ......... {
 A43, inner weld ............. {
 Pad factor, fp .............. {
 Pad length / Dp ............. {                     {
 A5 = (Dp-d-2*tn)*te*fr4*fp .. {                     {
 Available, A1 to A5 ......... {                     {
 Required area A = (c or d + 2*tn*(1-fr1))*F*tr
 Required area ............... {                     {
 Reinforcement by area: {
