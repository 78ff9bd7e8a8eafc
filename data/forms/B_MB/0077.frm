% ASME VIII-1 UHX-13.6.1 fixed tubesheet, shell with a band next to the
% tubesheet: materials, temperatures, moduli, expansion coefficients,
% lengths and the axial rigidity Ks of the shell with its bands.


 SHELL BAND AT THE TUBESHEET (UHX-13.6.1)
 Band material ........... {
 Shell material .......... {
 Shell mean metal temperature, Ts,m ........... {
 Tube mean metal temperature, Tt,m ............ {
 Ambient temperature, Ta ...................... {
 Band elastic modulus, Es,1 ................... {
 Shell elastic modulus, Es .................... {
 Band expansion coefficient, alpha s,1 ........ {           x 1e-6 per degree
 Shell expansion coefficient, alpha s,m ....... {           x 1e-6 per degree
 Tube expansion coefficient, alpha t,m ........ {           x 1e-6 per degree
 Band thickness, ts,1 ......................... {
 Shell thickness, ts .......................... {
 Tube length between inner faces, L ........... {
 Minimum band length, 1.8 sqrt(Ds ts,1) ....... {
 Band length, l1 .............................. {
 Axial rigidity of the shell with its bands,
   Ks = pi (Ds + ts) / (2 l1/(ts,1 Es,1) + (L - 2 l1)/(ts Es))
                                                {
