% ASME VIII-1 UHX-13.4 fixed tubesheet, the operating load cases 9 to 13
% that the engineer gave case by case: the tube-side and shell-side
% pressures Pt and Ps, the tube and shell mean metal temperatures, gamma,
% the tubesheet bending stress sigma against its limit (UHX-13.5.7) with
% the thickness bending needs, the shear stress tau against its limit
% (UHX-13.5.8) with the thickness shear needs, and the thickness h. '***'
% marks the case the record holds, or with a given thickness each case
% that overstresses it.


 UHX-13.4 LOAD CASES 9 TO 13 - FIXED TUBESHEET, CONFIGURATION {
 Pressures in {          temperatures in {
 stresses in {           lengths in {
 Load case     9            10           11           12           13
               {            {            {            {            {
 Description   {            {            {            {            {
 Pt ...........{            {            {            {            {
 Ps ...........{            {            {            {            {
 Tt,m .........{            {            {            {            {
 Ts,m .........{            {            {            {            {
 gamma ........{            {            {            {            {
 sigma ........{            {            {            {            {
 sigma limit ..{            {            {            {            {
 h, bending ...{            {            {            {            {
 tau ..........{            {            {            {            {
 tau limit ....{            {            {            {            {
 h, shear .....{            {            {            {            {
 h ............{            {            {            {            {
