% Seismic coefficients, ASCE 7 11.4: site coefficients Fa and Fv, SMS = Fa Ss,
% SM1 = Fv S1, SDS = 2/3 SMS, SD1 = 2/3 SM1; Rp, Ie and ap of 13.3.1.



 SEISMIC COEFFICIENTS (ASCE 7)
 Risk category ............... {            Site class ............ {
 Response modification, Rp ... {            Importance factor, Ie . {
 Amplification factor, ap .... {
 Mapped acceleration, Ss ..... {            Mapped acceleration, S1 {
 Site coefficient, Fa ........ {            Site coefficient, Fv .. {
 SMS = Fa*Ss ................. {            SM1 = Fv*S1 ........... {
 SDS = 2/3*SMS ............... {            SD1 = 2/3*SM1 ......... {
 Height ratio, z/h ........... {
                                                                               *
