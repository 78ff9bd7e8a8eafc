% Bolted flat cover, UG-34(c)(2): bolt loads, factors C, E and X, the
% operating thickness to (W = Wm1) and seating thickness ts (W of 2-5(e)),
% the deflection d = G*N/(E*t^3), N = 0.0435*P*G^3 + 0.5*hG*Ab*Sb, of the
% cover as built (TEMA RCB-9.21: at its thickness less the allowance or
% pass-partition groove depth), against its limit and the thickness td that
% meets it, and the verdict.


 BOLTED FLAT COVER, LOADS {                                  {
 Operating bolt load, Wm1 .  {               Factor, C ........  {
 Design bolt load, W ......  {               Joint eff., E ....  {
 Bolt area, Ab ............  {               Multiplier, X ....  {
 Bolt allowable, Sb .......  {               Shell ID .........  {
 Thickness, operating, to .  {               Seating, ts ......  {
 Deflection as built, d ...  {               Limit ............  {
 Thickness for deflection, td {
 Deflection check .........  {
