% VIII-2 4.18.10.4 step 1: shell and channel inside radii as, ac and the
% diameter ratios rho_s = as/ao, rho_c = ac/ao, with ao = A/2 ... Do/2.


 VIII-2 4.18.10.4 STEP 1  RADII AND DIAMETER RATIOS
 Tubesheet: hg {          ct {          h'g = {
   Do {          ao = Do/2 = {
 Shell radius, as = {             configuration {  eq. {   with {
 as = {
 Channel radius, ac = {             configuration {  eq. {   with {
 ac = {
 rho_s = as/ao ..... {          /{          = {
 rho_c = ac/ao ..... {          /{          = {
