% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 10: DL = 4 Ap/Cp; no shear
% check when |Ps - Pt| <= 3.2 S mu h/D; else tau = 1/(4 mu) (D/h) |Ps-Pt|
% against its allowable; D is Do, or DL when the shear is worked with DL.


 TUBESHEET SHEAR STRESS (VIII-2 4.18.7.4 step 10)

 Tube layout area, Ap .................... {
 Tube layout perimeter, Cp ............... {
 DL = 4 Ap/Cp ............................ {
 D of the shear check (when it applies) .. {
 D used in the shear formula (Do or DL) .. {
 Ligament efficiency, mu ................. {
 |Ps - Pt| ............................... {
 Limit 3.2 S mu h/D ...................... {

 tau = 1/(4 mu) (D/h) |Ps - Pt|
     = 1/(4*{         )*({          /{          )*{
     = {
 |tau| = {                    <= tau allowable = {
