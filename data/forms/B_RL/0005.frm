% Fixed tubesheet, ASME VIII-2 4.18, both analysis passes reported: the
% channel material data, the fifth material, and the dimensions of the
% analysis pass (corroded and uncorroded shell and channel thicknesses).


 CHANNEL  Sc {               alpha,c {          Ec {              nu,c {
 OTHER MATERIAL {
   S {               alpha {            alpha,m {
 DIMENSIONS
   Tubesheet thickness, h ........ {               given {
   Corrosion allowance: shell {              channel {
   Tubesheet allowances: shell side cs {          tube side ct {
 {
   Diameters of the pass: Ds {               Dc {
   Thicknesses of the pass: ts {             tc {
   Shell thickness raised to ..... {
   Tubesheet outside diameter, A . {
   Bolt circle diameter, C ....... {
