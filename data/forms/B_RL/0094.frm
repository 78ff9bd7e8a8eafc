% VIII-2 4.18.10.4 step 7: Ct <= Ft, the allowable tube buckling stress
% Stb = pi^2 Et/(Fs Ft^2).


 VIII-2 4.18.10.4 STEP 7  ALLOWABLE BUCKLING STRESS (Ct <= Ft)
 Stb = pi^2*Et/(Fs*Ft^2)
   Et {            Fs {          Ft {
   Sy,t {
 Stb = {
