% The floating-head cover under the shell-side pressure P' on its convex
% side, ASME VIII-1 UG-33(c) (Appendix 1-6 for the bolted dished cover): the
% dish as a sphere of outside radius Ro, t its thickness less both
% allowances, factor A = 0.125/(Ro/t), factor B of the material's chart of
% Section II Part D Subpart 3, Pa = B/(Ro/t), or 0.0625 E/(Ro/t)^2 left of
% the material line. Design: corroded, at the design temperature; new and
% cold: as built, at the ambient temperature. Pa of each is the cover's
% shell-side MAWP of the summary.


 {
 EXTERNAL PRESSURE RATING - FLOATING-HEAD COVER (ASME VIII-1 UG-33(c))
 Material: {
 Pressure on the convex side (shell side), P' ..... {
 The dish as a sphere, t less the allowances:
                               Design              New and cold
 Temperature, T ........... {                  {
 Thickness, t ............. {                  {
 Outside radius, Ro ....... {                  {
 Ro/t ..................... {                  {
 Factor A = 0.125/(Ro/t) .. {                  {
 Material chart ........... {                  {
 Modulus of elasticity, E . {                  {
 Factor B ................. {                  {
 Rule of Pa ............... {                  {
 Allowable pressure, Pa ... {                  {
 MAWP, shell side ......... {                  {
 Verdict at design, P' against Pa ... {
