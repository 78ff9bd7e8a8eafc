% Clad bolted flat cover, UG-34(c)(2) Eq. (2) with the cladding thickness
% J not credited: J = Tc*(1 - min(1, Sc/S)) added to
% t = G*SQRT(C*P/(S*E) + 1.9*W*hG/(S*E*G^3)).


 CLAD BOLTED FLAT COVER   {                                  {
 Cover material: {
 Cladding:       {
 Design pressure, P .......  {               Design temperature  {
 Allowable at design, S ...  {               At ambient, Sa ...  {
 Corrosion allowance ......  {               Cladding Sc ......  {
 Outside diameter .........  {               Cladding, Tc .....  {
 Bolt circle, C ...........  {               Reaction dia., G   {
 Not credited, J ..........  {
 Modulus of elasticity, E .  {
 Required thickness, t ....  {               Cladding ignored   {
 Gasket moment arm, hG ....  {
