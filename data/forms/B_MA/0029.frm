% Fixed tubesheet, UHX-13.5.6 step 6: the equivalent pressures of the load
% case (Ps', Pt', Pgamma, PW, Pomega) and the effective pressure Pe.


 STEP 6 - EFFECTIVE PRESSURE (ASME VIII-1 UHX-13.5.6)
 ----------------------------------------------------
 Configuration {   Load case {
 Ps' (shell side) .............................. {
 Pt' (tube side) ............................... {
 Pgamma = Nt Kt gamma/(pi ao**2) ............... {
 PW = -(U/ao**2)(gammab/(2 pi)) W* ............. {
 Pomega = -(U/ao**2)(omegas* Ps - omegac* Pt) .. {
 Pe = J Kst/(1 + J Kst [QZ1 + (rhos-1) QZ2]) x
      {
 Effective pressure, Pe ........................ {
