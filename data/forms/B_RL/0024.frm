% Fixed tubesheet, VIII-2 4.18.8.4 step 7: Q2 = [(omegas* Ps - omegac* Pt)
% + (gammab/(2 pi)) W*]/(1 + Phi Zm).


 STEP 7: TUBESHEET BENDING STRESS
 Q2 = [(omegas* Ps - omegac* Pt) + (gammab/(2 pi)) W*]/(1 + Phi Zm)
   = [({          *{            - {          *{
     ) + ({          /(2 pi))*{              ]
     /(1 + {          *{          ) = {
