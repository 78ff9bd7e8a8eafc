% VIII-2 4.18.10.4 step 7: Ct > Ft, the allowable tube buckling stress
% Stb = MIN(St/Fs (1 - Ft/(2 Ct)), Sy,t/Fs ...).


 VIII-2 4.18.10.4 STEP 7  ALLOWABLE BUCKLING STRESS (Ct > Ft)
 Stb = St/Fs*(1 - Ft/(2*Ct))
   St {            Fs {          Ft {          Ct {
   Sy,t {
 Stb = {
