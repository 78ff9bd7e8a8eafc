% Fixed tubesheet, ASME VIII-2 4.18: the channel material data (Sc, alpha,c
% x 1e6, Ec, nu,c), the fifth material, and the dimensions of the tubesheet,
% shell and channel (h, corrosion allowances, diameters, thicknesses).


 CHANNEL  Sc {               alpha,c {          Ec {              nu,c {
 OTHER MATERIAL {
   S {               alpha {            alpha,m {
 DIMENSIONS
   Tubesheet thickness, h ........ {               given {
   Corrosion allowance: shell {              channel {
   Tubesheet allowances: shell side cs {          tube side ct {
   Shell diameter: Ds {               inside, new {
   Channel diameter: Dc {             inside, new {
   Shell thickness: ts {              new {
   Shell and channel lengths ..... {               {
   Channel thickness: tc {            new {
   Tubesheet thickness required .. {               {
   Tubesheet thickness of pass ... {               {
   {
   Tubesheet outside diameter, A . {
   Bolt circle diameter, C ....... {
