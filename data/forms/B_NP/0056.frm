% Division 2 cone-to-cylinder junction, large-end cylinder (ASME VIII-2
% 4.3.11), one load case (internal, then external pressure). Fields: P; P
% t_L^2 K1; P t_L K2; beta_L; 1.0; then for f+ and f-: f, f t_L K3, M, f K4,
% Q, N_s, N_theta.



 DIVISION 2 CONE JUNCTION - LARGE-END CYLINDER (ASME VIII-2 4.3.11)
 ------------------------------------------------------------------

 Design pressure of the load case ..... P  {
 Moment from pressure ........ P t_L^2 K1  {                  in-lb/in, N-mm/mm
 Shear from pressure ........... P t_L K2  {                  lb/in, N/mm
 Cylinder decay factor ........... beta_L  {                  1/in, 1/mm
 Pressure multiplier ..................... {

                                           line force f+      line force f-
 Line force ............................ f {                  {
 Moment from line force ....... f t_L K3 . {                  {
 Junction moment, in-lb/in (N-mm/mm) ... M {                  {
 Shear from line force ........... f K4 .. {                  {
 Junction shear, lb/in (N/mm) .......... Q {                  {
 Axial resultant, lb/in (N/mm) ...... N_s  {                  {
 Hoop resultant, lb/in (N/mm) .. N_theta . {                  {

 M = P t_L^2 K1 + f t_L K3; Q = P t_L K2 + f K4; N_s = P R_L/2 + f.
