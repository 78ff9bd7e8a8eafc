% U-tube tubesheet, ASME VIII-1 UHX-11.5.1, UHX-12.5 and UHX-11.5.2:
% p* = p/sqrt(1-4 MIN(AL,4 Do p)/(pi Do^2)), mu* = (p*-d*)/p*, the diameter
% ratios, the pressures of the four load cases and
% Mts = Do^2/16 [(rho_s-1)(rho_s^2+1) Ps - (rho_c-1)(rho_c^2+1) Pt];
% h/p and the effective constants E*/E and nu* of Fig. UHX-11.3 / 11.4.


 EFFECTIVE PITCH, DIAMETER RATIOS AND MOMENT Mts (UHX-11.5.1, UHX-12.5)
 Lane area, AL ........ {             Effective pitch, p* .. {
 Effective ligament efficiency, mu* = (p*-d*)/p* ........... {
 rho_s = {              {             rho_c = {              {

 Load case                  1           2           3           4
 Ps in {                 {           {           {           {
 Pt in {                 {           {           {           {
 Mts in      }/{         {           {           {           {

 Effective constants, {         h/p .................... {
 E*/E ................. {             nu* .................... {
