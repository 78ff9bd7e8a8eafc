% Fixed tubesheet, UHX-13.5.7 step 7: Q2, Q3 and the scan of Fm(x) of Table
% UHX-13.1 over 0 <= x <= Xa (centre and both ends included) for its
% largest absolute value.


 STEP 7 - TUBESHEET BENDING STRESS (ASME VIII-1 UHX-13.5.7)
 ----------------------------------------------------------
 Q2 = [(omegas* Ps - omegac* Pt) + (gammab/(2 pi)) W*]/(1 + Phi Zm)
                                                 {
 Q3 = Q1 + 2 Q2/(Pe ao**2) ..................... {
 Points scanned in 0 <= x <= Xa ................ {
 x at the largest |Fm(x)| ...................... {
