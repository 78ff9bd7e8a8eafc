% Large opening in a cylindrical shell, ASME VIII-1 Appendix 1-7(b)(1):
% the membrane stress against S and the membrane plus bending stress
% against 1.5 S; a stress equal to its limit is acceptable.


 LARGE OPENING, STRESSES (ASME VIII-1 APPENDIX 1-7(b)(1))
 Bending moment, M = P*(Rn^3/6 + R*Rn*e) ......... {
 Moment of inertia of the section, I ............. {
 Membrane stress, Sm = P*(R*(Rn+tn+sqrt(Rm*t))+Rn*(t+te+sqrt(Rnm*tn)))/As
                                                   {
 Bending stress, Sb = M*a/I ...................... {
 Sm ................. {             <= S ........ {               {
 Sm + Sb ............ {             <= 1.5*S .... {               {
