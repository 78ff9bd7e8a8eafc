% ASME VIII-1 UHX-13 fixed tubesheet with a kettle shell: the dimensions
% of the band model in both analysis passes (pass 1 less the corrosion
% allowance, pass 2 new), the lengths of the shell stub, kettle cylinder
% and cone, and the cone's half-apex angle.


 SHELL BANDS OF THE KETTLE SHELL - DIMENSIONS (ASME VIII-1 UHX-13)
 -----------------------------------------------------------------
                                         Pass 1 (corroded) Pass 2 (new)
 Kettle cylinder inside diameter, Dq ....{                 {
 Shell diameter at the cone, D ..........{                 {
 Cone inside diameter, large end, Dk ....{                 {
 Kettle cylinder thickness, tq ..........{                 {
 Cone thickness, tk .....................{                 {
 Shell stub length, Ls ..................{
 Kettle cylinder length, Lq .............{
 Cone length, Lc ........................{
 Cone half-apex angle, alpha ............{           degrees
