% Horizontal vessel on two saddles by VIII-2 4.15: vessel class, geometry,
% allowables, the wear plate, the coefficients K1 to K9 of Table 4.15.1,
% kc and Ey of the compressive allowable (4.15.3.3), k, the width b1 =
% b + 1.56 sqrt(Rm t) (at most twice the saddle distance) and the angles.


 SADDLE SUPPORTS - ASME VIII-2 4.15: DESIGN DATA
 ----------------------------------------------------------------------------
 Vessel class ................ {
 Corroded shell, t ........... {           Mean radius, Rm ... {
 Tangent length, L ........... {           Saddle width, b ... {
 Allowable stress, S ......... {           Joint efficiency, E {
 Wear plate allowable ........ {           Eta = min(Sr/S, 1)  {
 Wear plate thick., tr ....... {           Wear plate width .. {
 K1 ... {            K1* .. {            K2 ... {            K3 ... {
 K4 ... {            K5 ... {            K6 ... {            K7 ... {
 K8 ... {            K9 ... {
 Factor kc (4.15.3.3) ........ {           Ey ................ {
 k (welded 0.1, else 1) ...... {           Width b1 .......... {
 Contact angle, theta ........ {           Wear plate angle .. {
