% Tubesheet effective metal temperature by the fin model of the ligaments:
% film coefficients hs and ht, tube conductivity k, plate thickness L, the
% conductance k/L, the metal area of a pitch cell and the wetted perimeter
% area of its bore, the fin parameter m and the fin factor.


 TUBESHEET METAL TEMPERATURE - DATA
 Film coefficient, shell side hs ......... {
 Film coefficient, tube side ht .......... {
 Tube conductivity, k .................... {
 Tubesheet thickness, L .................. {
 Tubesheet thickness, h .................. {
 Tube pitch, p ........................... {
 Tube inside diameter, d ................. {
 Conductance, k/L ........................ {
 Cell area, A = {                    ..... {
 Perimeter area, S = {             ....... {
 Fin parameter, m ........................ {
 Fin factor .............................. {
