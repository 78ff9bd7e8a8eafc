% Fixed tubesheet, UHX-13.5.5 step 5, conical channel (head type 25): the
% channel's zeta,c ('-': the analysis does not keep it), the channel
% coefficients omegac and omegac* and gammab of the configuration.


 Conical channel, zeta,c ....................... {
 omegac = rhoc kc betac deltac (1 + h betac) ... {
 omegac* = ao**2 [(rhoc**2+1)(rhoc-1)/4
           - (rhos-1)/2] - omegac .............. {
 gammab = {
                                                 {
