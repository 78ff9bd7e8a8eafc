% U-tube tubesheet, ASME VIII-2 4.18.6.4 and 4.18.7.4 step 2: h/p and mu*
% read the effective elastic constants E*/E and nu* from the chart of the
% tube pattern (triangular or square); E* = E (E*/E).


 EFFECTIVE ELASTIC CONSTANTS (VIII-2 4.18.7.4 step 2)

 Tube pattern ............................ {
 Tubesheet thickness, h .................. {
 Tube pitch, p ........................... {
 h/p ..................................... {
 Effective ligament efficiency, mu* ...... {
 From the chart of eq. set {   :
   E*/E .................................. {
   nu* ................................... {
   E* = E (E*/E) ......................... {
