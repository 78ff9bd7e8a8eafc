% VIII-2 4.15.3.4: shear stress in the shell not stiffened (a/Rm > 0.5),
% tau2 = K2*T/(Rm*t) (eq. 4.15.15), against the allowable shear stress.


 SADDLE SUPPORTS - ASME VIII-2 4.15: SHEAR STRESS
 ----------------------------------------------------------------------------
 Stresses in {
                          Saddle 1        Saddle 2
 tau2 = K2*T/(Rm*t) ..... {               {
 Allowable shear stress ...... {
