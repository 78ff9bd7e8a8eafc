% Lug or leg supports: anchor bolts and the loads per support, 4M/(nD) from
% the overturning moment on the support circle D, W/n from the weight, the
% uplift 4M/(nD) - W/n against the allowable bolt load.


 LUG AND LEG SUPPORTS - ANCHOR BOLTS AND LOADS PER SUPPORT
 ----------------------------------------------------------------------------
 Anchor bolt material ........ {
 Bolt allowable (room) ....... {           Bolt diameter ..... {
 Bolt root area .............. {
 Wind/seismic moment ......... {
 Added moment ................ {
 Overturning moment, M ....... {
 Support circle, D ........... {           Number of supports  {
 Moment load per support, 4M/(nD) .............. {
 Vertical load per support, W/n ................ {
 Uplift per support, 4M/(nD) - W/n ............. {
 Allowable bolt load ........................... {
 Vessel weight ................................. {
 Moment term, 4M/D ............................. {
 Largest load per support, W/n + 4M/(nD) ....... {
