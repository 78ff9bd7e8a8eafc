% External loads on a bolted flange, ASME VIII-2 4.16.6: the external
% moment ME and axial force FA carried by the flange ring and hub in
% torsion; torsion constants J1, J2 of the two rectangles, I and Ip, and
% Mo,e = hD*FA + (hD/(C-2*hD))*4*ME*I/(0.3846*Ip + I).


 EXTERNAL LOADS, ASME VIII-2 4.16.6
 External moment, ME ......  {               Axial force, FA ..  {
 h0 = SQRT(B*g0) ..........  {
 Factor, lambda ...........  {               Factor, V ........  {
 Moment arm, hD ...........  {               (A-B)/2 ..........  {
 gm = (g0+g1)/2 ...........  {
 Rectangle 1, sides a1, b1   {               {
 Rectangle 2, sides a2, b2   {               {
 Torsion constant, J1 .....  {
 Torsion constant, J2 .....  {
 I = 0.0874*lambda*B*g0^2*h0/V ..........  {
 Ip = J1 + J2 .............  {
 Mo,e .....................  {
