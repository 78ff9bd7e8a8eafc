% ASME VIII-2 4.18.8 load cases of a fixed tubesheet, cases 1 to 8, under
% the vessel's division and class: the tube-side and shell-side pressures
% Pt and Ps, the axial differential thermal expansion gamma, the tubesheet
% bending stress sigma against its limit with the thickness bending needs,
% the shear stress tau against its limit with the thickness shear needs,
% and the thickness h; '***' marks the case that needs the thickest plate.


 {
 VIII-2 4.18.8 LOAD CASES - FIXED TUBESHEET, CONFIGURATION {
 Pressures in {          temperatures in {
 stresses in {           lengths in {
 Load case   1       2       3       4       5       6       7       8
             {       {       {       {       {       {       {       {
 Pt .........{       {       {       {       {       {       {       {
 Ps .........{       {       {       {       {       {       {       {
 gamma ......{       {       {       {       {       {       {       {
 sigma ......{       {       {       {       {       {       {       {
 sigma limit.{       {       {       {       {       {       {       {
 h, bending..{       {       {       {       {       {       {       {
 tau ........{       {       {       {       {       {       {       {
 tau limit...{       {       {       {       {       {       {       {
 h, shear ...{       {       {       {       {       {       {       {
 h ..........{       {       {       {       {       {       {       {
