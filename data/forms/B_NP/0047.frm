% The shell under the design loads: geometry. Fields: component name (24),
% vessel class text (33); Do - 2t, Di corroded, t, tc, 2.5 sqrt(t h) (lengths
% with unit); h/t; the word set to 0.



 {
 SHELL UNDER DESIGN LOADS - GEOMETRY (ASME VIII-2 4.3.10, 4.4.12)
 ----------------------------------------------------------------
 Vessel class ........................... {

 Inside diameter, new ........... Do - 2t  {
 Inside diameter, corroded ............ Di  {
 Nominal thickness ..................... t  {
 Corroded thickness ................... tc  {
 Decay length at the head .... 2.5 sqrt(t h)  {
 Head depth to thickness ............. h/t  {
 Reserved (0) ............................  {
