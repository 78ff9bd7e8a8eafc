% Bolted flat cover closing the flange, UG-34(c)(2) Eq. (2):
% t = G*SQRT(C*P/(S*E) + 1.9*W*hG/(S*E*G^3)), operating (W = Wm1, S) and
% gasket seating (W from 2-5(e), Sa), against the given cover thickness.


 BOLTED FLAT COVER        {                                  {
 Cover material: {
 Design pressure, P .......  {               Design temperature  {
 Allowable at design, S ...  {               At ambient, Sa ...  {
 Corrosion allowance ......  {               Outside diameter   {
 Bolt circle, C ...........  {               Reaction dia., G   {
 Modulus of elasticity, E .  {
 Required thickness, t ....  {               Given thickness    {
 {
 Gasket moment arm, hG ....  {
