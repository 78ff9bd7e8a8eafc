% VIII-2 4.15.3.4: shear stress in the shell stiffened by rings in the plane
% of the saddle, tau1 = T/(pi*Rm*t) (eq. 4.15.14), against the allowable.


 SADDLE SUPPORTS - ASME VIII-2 4.15: SHEAR STRESS (RINGS)
 ----------------------------------------------------------------------------
 Stresses in {
                          Saddle 1        Saddle 2
 tau1 = T/(pi*Rm*t) ..... {               {
 Allowable shear stress ...... {
