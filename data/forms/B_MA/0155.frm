% Fixed tubesheet, UHX-13.5.2 step 2: the channel coefficients betac, kc,
% lambdac and deltac for a channel closed by a head of its own kind (the
% deltac formula of that head is not repeated).


 CHANNEL COEFFICIENTS (ASME VIII-1 UHX-13.5.2, UHX-14.5.3)
 -----------------------------------------------------------
  betac = [12 (1-vc**2)]**0.25/[(Dc+tc) tc]**0.5 {
  kc = betac Ec tc**3/(6 (1 - vc**2)) .......... {
  lambdac = 6 Dc kc/h**3 (1+h betac+(h betac)**2/2)
                                                 {
  deltac ....................................... {
