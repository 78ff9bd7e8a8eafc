% ASME VIII-1 UHX-15 tube-to-tubesheet joint load of the controlling
% load case (UHX-13.5.9, UHX-14.5.10):
% Wt = pi tt (dt - tt) max(|sigma,t,1|, |sigma,t,2|)
% against the allowable load Lmax of the joint's row of Table A-2 (the
% joint named by its type and row, as the table of every row names it)
% and the user's allowable load; the smallest governs ('no load applies'
% when none is given). The rule fields give 3 (UHX-13) or 4 (UHX-14).


 TUBE-TO-TUBESHEET JOINT LOAD (ASME VIII-1 UHX-1{.5, UHX-15)
 Joint load, Wt (UHX-1{.5) ..................... {
 Allowable joint loads (UHX-15, Appendix A, UHX-1{.5):
 Tube joint load given ......................... {
 User's allowable joint load ................... {
 Joint ......................................... {
 Lmax, joint not tested ........................ {
 Lmax, joint tested ............................ {
 Allowable joint load used ..................... {
