% VIII-2 4.18.10.4 step 8: channel membrane, bending and total stress
% at the tubesheet, sigma_c,m, sigma_c,b, against 1.5 Sc (3 Sc or 2 Sy,c).


 VIII-2 4.18.10.4 STEP 8  CHANNEL STRESSES AT THE TUBESHEET
 sigma_c,m = ac^2*Pt/((Dc+tc)*tc)
   Pt {            ac {          Dc {          tc {
   tc {
 sigma_c,m = {
 sigma_c,b = 6*k_c/tc^2*[beta_c*delta_c*Pt - 6*(1-nu*^2)/E*
             (ao^3/h^3)*(1 + h*beta_c/2)*(Pe*(Zv + Zm*Q1) + ...)]
   k_c {            tc {          beta_c {            delta_c {
   Pt {            nu* {          E* {            ao {
   h {          h {          beta_c {            Pe {
   Zv {              Zm {              Q1 {              Zm {
   Q2 {          ao {
 sigma_c,b = {
 sigma_c = |sigma_c,m| + |sigma_c,b| = {          + {
 sigma_c = {
 Allowable {
{
