% VIII-2 4.18.10.4 step 6: no shear check when |Pe| <= 3.2 S mu h/Do;
% else tau = Do Pe/(4 mu h) against 0.8 S (tube-based limit).


 VIII-2 4.18.10.4 STEP 6  TUBESHEET SHEAR STRESS
 Tube data: {               {              {
 Do {              Diameter used {              mu {
 |Pe| {              limit 3.2*S*mu*h/Do {
 mu {          dt {          p {          h {
 tau = (1/(4*mu))*(Do/h)*Pe, Pe {          tau {
 {
 |tau| {              limit 0.8*S {
