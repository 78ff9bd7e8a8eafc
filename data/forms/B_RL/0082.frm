% VIII-2 4.18.10.4 step 6: Q3 = Q1 + 2 Q2/(Pe ao^2) and Fm of Table
% 4.18.5 (the largest of the four values at Xa).


 VIII-2 4.18.10.4 STEP 6  Q3 AND Fm
 Q3 = Q1 + 2*Q2/(Pe*ao^2)
   Q1 {          Q2 {          Pe {          ao {
   Q3 {
 Fm from Table 4.18.5 at Xa, ro = {
   Fm1 {          Fm2 {          Fm3 {          Fm4 {
   ro {          Q3 {            ro {
   Fm,r {          Fm {
