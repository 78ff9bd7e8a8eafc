% Fixed tubesheet, VIII-2 4.18.6.4 and 4.18.8.4 step 3: E*/E and nu* from
% the chart of the tube pattern at h/p and mu*, E* = E (E*/E), and
% Xa = [24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2/(E* L h^3)]^0.25.


 STEP 3: EFFECTIVE ELASTIC CONSTANTS AND Xa

 Tube pattern ............................ {
 Tubesheet thickness, h .................. {
 Tube pitch, p ........................... {
 h/p ..................................... {
 Effective ligament efficiency, mu* ...... {
 From the chart of eq. set {   :
   E*/E .................................. {
   nu* ................................... {
   E* = E (E*/E) ......................... {

 Xa = [24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2/(E* L h^3)]^0.25
    = [24*(1 - {         ^2)*{         *{              *{
      *({           - {           )*{           ^2
      /({              *{           *{           ^3)]^0.25
    = {
