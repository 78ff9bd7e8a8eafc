% ASME VIII-1 UHX-13.8 fixed tubesheet, radial differential thermal
% expansion: the mean temperatures T'm, T's,m = (T's + T'm)/2 and
% T'c,m = (T'c + T'm)/2, the pressures P*s and P*c and Pomega.


 RADIAL DIFFERENTIAL THERMAL EXPANSION (UHX-13.8)
 Tubesheet mean temperature, T'm = {
                                                 {
 Shell mean temperature at the joint, T's,m .... {
 Channel mean temperature at the joint, T'c,m .. {
 P*s = (E*s ts/as)[alphas,m (T's,m - Ta) - alpha'm (T'm - Ta)]
                                                 {
 P*c = (E*c tc/ac)[alphac,m (T'c,m - Ta) - alpha'm (T'm - Ta)]
                                                 {
 Pomega = (U/ao**2)(omegas P*s - omegac P*c) ... {
