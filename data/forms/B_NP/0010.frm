% VIII-2 4.15.3.4: shear stress in the shell stiffened by a head (a/Rm <=
% 0.5), tau3 = K3*Q/(Rm*t) (eq. 4.15.16), and in the head, tau3* = K3*Q/
% (Rm*th), against the allowable shear stresses of shell and head.


 SADDLE SUPPORTS - ASME VIII-2 4.15: SHEAR STRESS (HEADS)
 ----------------------------------------------------------------------------
 Stresses in {
                          Saddle 1        Saddle 2
 tau3 = K3*Q/(Rm*t) ..... {               {
 Allowable, shell ............ {
 tau3* = K3*Q/(Rm*th) ... {               {
 Allowable, head ............. {
