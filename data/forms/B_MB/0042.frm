% ASME VIII-1 UHX-13.4 load cases of a fixed tubesheet with the operating
% cases given, cases 1 to 8: the tube-side and shell-side pressures Pt and
% Ps, the tube and shell mean metal temperatures Tt,m and Ts,m, gamma, the
% tubesheet bending stress sigma against its limit (UHX-13.5.7) with the
% thickness bending needs, the shear stress tau against its limit
% (UHX-13.5.8) with the thickness shear needs, and the thickness h; '***'
% marks the case that needs the thickest plate.


 UHX-13.4 LOAD CASES - FIXED TUBESHEET, CONFIGURATION {
 Pressures in {          temperatures in {
 stresses in {           lengths in {
 Load case   1       2       3       4       5       6       7       8
             {       {       {       {       {       {       {       {
 Pt .........{       {       {       {       {       {       {       {
 Ps .........{       {       {       {       {       {       {       {
 Tt,m .......{       {       {       {       {       {       {       {
 Ts,m .......{       {       {       {       {       {       {       {
 gamma ......{       {       {       {       {       {       {       {
 sigma ......{       {       {       {       {       {       {       {
 sigma limit.{       {       {       {       {       {       {       {
 h, bending..{       {       {       {       {       {       {       {
 tau ........{       {       {       {       {       {       {       {
 tau limit...{       {       {       {       {       {       {       {
 h, shear ...{       {       {       {       {       {       {       {
 h ..........{       {       {       {       {       {       {       {
