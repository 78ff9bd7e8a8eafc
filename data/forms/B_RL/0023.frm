% Fixed tubesheet, VIII-2 4.18.8.4 step 6: Pomega = -(U/ao^2)(omegas* Ps
% - omegac* Pt), Pe = J Kst/(1 + J Kst [QZ1 + (rhos - 1) QZ2])
% (Ps' - Pt' + Pgamma + PW + Pomega).


 Pomega = -(U/ao^2)(omegas* Ps - omegac* Pt)
   = -({          /ao^2)*({          *{
     - {          *{            ), ao = {
   = {
 EFFECTIVE PRESSURE
 Pe = J Kst/(1 + J Kst [QZ1 + (rhos-1) QZ2]) (Ps'-Pt'+Pgamma+PW+Pomega)
   = {         *{             *({          - {
     + {          + {          + {          )
     /(1 + {         *{             *[{          + ({
     - 1)*{          ])
   = {
