% Assembly bolt stress: the bounds of the target bolt stress and the
% gasket seating and operating checks (PCC-1 App. O):
% Sreq1 = Sgs*Ag/(n*Ar), Sreq2 = (Sgo*Ag + 0.25*pi*P*D^2)/(n*Ar*phi).


 ASSEMBLY BOLT STRESS, BOUNDS AND CHECKS
 min(Sbt, Sbmax) ..........  {
 max(above, Sbmin) ........  {
 min(above, Sfmax) ........  {
 Selected bolt stress, Sbsel {
 Seating, Sbsel >= Sreq1:    {               {                 {
 Operating, Sbsel >= Sreq2:  {               {                 {
