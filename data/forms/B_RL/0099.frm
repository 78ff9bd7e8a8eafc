% U-tube tubesheet, ASME VIII-2 4.18.7: materials and design data of the
% tubesheet, tubes, shell and channel. Fields: name; division and class;
% configuration letter; governing load case; four materials; note;
% pressures Ps, Pt and the minimum pressures with their marks;
% temperatures; allowables, yields, moduli and Poisson's ratios.


 {                        U-TUBE TUBESHEET, ASME VIII-2 4.18
 {                        Configuration {  Governing load case {
 Tubesheet material .. {
 Tube material ....... {
 Shell material ...... {
 Channel material .... {
 {
 Design pressures in {         Shell side, Ps {{        Tube side, Pt {{
 Minimum pressures{in {        Ps,min ....... {{        Pt,min ...... {{
 Temperatures in {    Shell Ts {      Channel Tc {      Tubes Tt {
                      Tubesheet T {
 Tubesheet allowable stress, S .......... {
 Tube allowable stress, St (at Tt) ...... {
 Shell allowable stress, Ss ............. {
 Channel allowable stress, Sc ........... {
 Shell yield strength, Sy,s ............. {
 Channel yield strength, Sy,c ........... {
 Tubesheet elastic modulus, E ........... {
 Tube elastic modulus, Et (at Tt) ....... {
 Tube allowable stress, St (at T) ....... {
 Tube elastic modulus, Et (at T) ........ {
 Shell modulus, Es {                     Channel modulus, Ec {
 Poisson's ratio, shell nu,s {           Channel nu,c {
