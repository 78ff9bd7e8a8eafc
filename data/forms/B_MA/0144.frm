% ASME VIII-1 UHX-15 tube-to-tubesheet joint load of the controlling
% load case (UHX-14.5.10): Wt = pi tt (dt - tt) max(|sigma,t,1|, |sigma,t,2|)
% against the allowable load Lmax of the joint type of Table A-2 and the
% user's allowable load; the smaller governs. The rule fields give 3 or 4.


 TUBE-TO-TUBESHEET JOINT LOAD (ASME VIII-1 UHX-1{.5, UHX-1{)
 Joint load, Wt ................................ {
 Allowable joint loads (UHX-1{, Appendix A):
 Tube joint load given ......................... {
 User's allowable joint load ................... {
 Lmax, joint not tested ........................ {
 Lmax, joint tested ............................ {
 Allowable joint load used ..................... {
