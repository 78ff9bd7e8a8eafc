% Fixed tubesheet, UHX-13.5.1 step 1: effective geometry of the perforated
% plate by UHX-11.5.1 (Do, mu, d*, p*, mu*, h'g), the equivalent radius ao,
% the diameter ratios rhos and rhoc and the perforation factors xs and xt.


 STEP 1 - EFFECTIVE GEOMETRY (ASME VIII-1 UHX-11.5.1, UHX-13.5.1)
 -----------------------------------------------------------------
 Outer tube limit diameter, Do = 2 ro + dt ..... {
 Ligament efficiency, mu = (p - dt)/p .......... {
 Effective tube hole diameter, d* .............. {
 Limit of untubed lane area, 4 Do p ............ {
 Area of untubed lanes, AL ..................... {
 Effective pitch, p* ........................... {
 Effective ligament efficiency, mu* = (p*-d*)/p* {
 Effective pass-groove depth, h'g = {
                                               {
 Equivalent radius, ao = Do/2 .................. {
 Shell radius ratio, rhos = as/ao .............. {
 Channel radius ratio, rhoc = ac/ao ............ {
 xs = 1 - Nt (dt/(2 ao))**2 .................... {
 xt = 1 - Nt ((dt - 2 tt)/(2 ao))**2 ........... {
