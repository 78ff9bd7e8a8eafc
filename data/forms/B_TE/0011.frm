% ASME VIII-1 UHX-13 fixed tubesheet with a kettle shell (a shell with
% bands, shell type 60): the lengths of the cones, the kettle cylinder and
% the shell stubs that its axial stiffness and thermal expansion take, and
% the equivalent Poisson's ratio of the shell in the pressure terms.


 SHELL WITH BANDS: LENGTHS OF THE KETTLE SHELL
 Cone length, Lc ........................... {
 Kettle cylinder length, Lq ................ {
 Shell stub length, Ls ..................... {
 Equivalent Poisson's ratio of the shell ... {
