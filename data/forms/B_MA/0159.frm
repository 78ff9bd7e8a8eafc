% Fixed tubesheet, UHX-13.5.5 step 5: the channel coefficients omegac and
% omegac* and gammab of the tubesheet configuration.


 omegac = rhoc kc betac deltac (1 + h betac) ... {
 omegac* = ao**2 [(rhoc**2+1)(rhoc-1)/4
           - (rhos-1)/2] - omegac .............. {
 gammab = {
                                                 {
