% VIII-2 4.18.10.4 step 4 and 4.18.6.4: the effective elastic constants
% E*/E and nu* of the perforated plate from mu* and h/p, and Xa.


 VIII-2 4.18.10.4 STEP 4  EFFECTIVE ELASTIC CONSTANTS (4.18.6.4)
 Tube pattern {                         h {             p {
 h/p {          mu* {          Fig. 4.18.5 / 4.18.6 (curve set {  )
 E*/E {          nu* {
 E* = (E*/E)*E ...... {                  nu* {
 Xa = [24*(1-nu*^2)*Nt*(Et*(dt-tt)*tt*ao^2)/(E*l*h^3)]^0.25

   Nt {          Et {            tt {          dt {
   tt {          ao {          E* {            l {
   h {          Xa {
