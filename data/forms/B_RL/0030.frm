% Fixed tubesheet, VIII-2 4.18.8.4 step 8: |Pe| at most 3.2 S mu h/Do, the
% shear stress need not be checked; tau = (1/(2 mu))(ao/h) Pe is shown.


 STEP 8: TUBESHEET SHEAR STRESS
 Tube layout: area Ap {                 perimeter Cp {
   given diameter {                Do {
   shear diameter, D ... {
 mu = {          |Pe| = {             3.2 S mu h/Do = {

 |Pe| <= 3.2 S mu h/Do: no shear check needed; tau = (1/(2 mu))(ao/h) Pe
   = (1/(2*{          ))*({           /{           )*{
   = {
