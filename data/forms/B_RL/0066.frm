% VIII-2 4.18.10.4 step 4: the Kelvin-function coefficients of Table
% 4.18.4 at Xa: psi1, psi2, Zv, Zd, Zw, Zm and the factor Zv.


 VIII-2 4.18.10.4 STEP 4  COEFFICIENTS OF Xa (Table 4.18.4)
 psi1 {              psi2 {              Z {
 Zd {                Zv {                Zw {
 Zm {
