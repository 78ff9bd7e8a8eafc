% Large opening in a cylindrical shell, ASME VIII-1 Appendix 1-7(b): the
% radii, the limits of the section along shell and neck and the section's
% area and neutral axis. Corroded dimensions.


 {
 LARGE OPENING, STRESS CHECK (ASME VIII-1 APPENDIX 1-7(b))
 Shell inside radius, R ..... {             Nozzle inside radius, Rn {
 Rn / R (at most 0.7) ....... {
 Mean radius, Rm = R+t/2 .... {             Rnm = Rn+tn/2 ......... {
 Shell thickness, t ......... {             Nozzle thickness, tn .. {
 Pad thickness used, te ..... {             Pad width ............. {
 Applies when 2R > 60 in, 2Rn > 40 in and 2Rn > 3.4*sqrt(R*t):
   2*Rn ..................... {             3.4*sqrt(R*t) ......... {
 Limits of the section, the larger along each of shell and nozzle:
   shell, sqrt(Rm*t) ............................ {
   nozzle, te+sqrt(Rnm*tn) ...................... {
   shell, 16*t .................................. {
   nozzle, 16*tn+te ............................. {
 Area of the section, As ......................... {
 Neutral axis from the inside surface, a ......... {
 e, from the shell mid-surface ................... {
