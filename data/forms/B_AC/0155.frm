% Assembly bolt stress, target gasket stress method (ASME PCC-1 App. O):
% gasket area, bolting, the bolt and flange stress limits, the gasket
% stresses, the target gasket stress Sgt and the target bolt stress
% Sbt = (Ag/Ab)*Sgt.


 ASSEMBLY BOLT STRESS, TARGET GASKET STRESS
 Gasket area, Ag ..........  {               Gasket thickness   {
 Diameter of P term, D ....  {               Bolt diameter, d   {
 Root area of a bolt, Ar ..  {               Number of bolts, n {
 Nut factor, K ............  {               Torque factor ....  {
 Bolt stress limits, Sbmax   {               Sbmin ............  {
 Pressure, P ..............  {
 Gasket seating, Sgs ......  {               Operating, Sgo ...  {
 Operating factor, phi ....  {
 Gasket maximum, Sgm ......  {               Flange limit Sfmax {
 Flange factors, F2 .......  {               F1 ...............  {
 Target gasket stress, Sgt   {
 Sbt = (Ag/Ab)*Sgt ........  {
