% Assembly bolt stress: the gasket crushing check Sgmax-b = Sgm*Ag/(n*Ar),
% the flange limit Sfmax*F1/F2 and the tightening torque
% T = d*Ar*K*Sbsel / torque factor.


 ASSEMBLY BOLT STRESS, CRUSHING, FLANGE AND TORQUE
 Crushing, Sbsel <= Sgmax-b: {               {                 {
 Flange, Sbsel <= Sfmax*F1/F2{               {                 {
 Bolt torque, T ...........  {       {
