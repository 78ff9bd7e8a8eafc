% VIII-2 4.18.10.4 step 8: shell membrane, bending and total stress at
% the tubesheet, sigma_s,m, sigma_s,b, against 1.5 Ss (3 Ss or 2 Sy,s).


 VIII-2 4.18.10.4 STEP 8  SHELL STRESSES AT THE TUBESHEET
 sigma_s,m = ao^2/((Ds+ts)*ts)*[Pe + (rho_s^2-1)*(Ps-Pt)] + ...
   ao {          Pe {            rho_s {
   Ps {            Pt {            Ds {          ts {
   ts {          Pt {            as {          Ds {
   ts {          ts {
 sigma_s,m = {
 sigma_s,b = 6*k_s/ts^2*[beta_s*delta_s*Ps + 6*(1-nu*^2)/E*
             (ao^3/h^3)*(1 + h*beta_s/2)*(Pe*(Zv + Zm*Q1) + ...)]
   k_s {            ts {          beta_s {            delta_s {
   Ps {            nu* {          E* {            ao {
   h {          h {          beta_s {            Pe {
   Zv {              Zm {              Q1 {              Zm {
   Q2 {          ao {
 sigma_s,b = {
 sigma_s = |sigma_s,m| + |sigma_s,b| = {          + {
 sigma_s = {
 Allowable {
{
