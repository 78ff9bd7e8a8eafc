% Support reactions of a vertical vessel under wind and seismic loads: the
% moments over the support circle give the reaction of one support.



 SUPPORT REACTIONS FROM WIND AND SEISMIC LOADS
 Support to vessel mid-length  {
 Lever arm of the loads ...... {
 Support circle diameter ..... {
 Projected area .............. {
 Wind force, q*G*Cf*Af ....... {
 Wind reaction ............... {
 Seismic force, Fp ........... {
 Vertical seismic force ...... {
 Seismic reaction ............ {
 Governing load, the larger .. {
                                                                               *
