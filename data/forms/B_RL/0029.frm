% Fixed tubesheet, VIII-2 4.18.8.4 step 8: |Pe| above 3.2 S mu h/Do, the
% shear stress tau = (1/(4 mu))(D/h) Pe must be checked.


 STEP 8: TUBESHEET SHEAR STRESS
 Tube layout: area Ap {                 perimeter Cp {
   given diameter {                Do {
   shear diameter, D ... {
 mu = {          |Pe| = {             3.2 S mu h/Do = {

 |Pe| > 3.2 S mu h/Do: tau = (1/(4 mu))(D/h) Pe
   = (1/(4*{          ))*({           /{           )*{
   = {
