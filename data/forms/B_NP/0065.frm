% Division 2 cone-to-cylinder junction, small-end cylinder (ASME VIII-2
% 4.3.11), one load case (internal, then external pressure). Fields: P; P
% t_S^2 K5; P t_S K6; beta_S; 1.0; then for f+ and f-: f, f t_S K7, M, f K8,
% Q, N_s, N_theta.



 DIVISION 2 CONE JUNCTION - SMALL-END CYLINDER (ASME VIII-2 4.3.11)
 ------------------------------------------------------------------

 Design pressure of the load case ..... P  {
 Moment from pressure ........ P t_S^2 K5  {                  in-lb/in, N-mm/mm
 Shear from pressure ........... P t_S K6  {                  lb/in, N/mm
 Cylinder decay factor ........... beta_S  {                  1/in, 1/mm
 Pressure multiplier ..................... {

                                           line force f+      line force f-
 Line force ............................ f {                  {
 Moment from line force ....... f t_S K7 . {                  {
 Junction moment, in-lb/in (N-mm/mm) ... M {                  {
 Shear from line force ........... f K8 .. {                  {
 Junction shear, lb/in (N/mm) .......... Q {                  {
 Axial resultant, lb/in (N/mm) ...... N_s  {                  {
 Hoop resultant, lb/in (N/mm) .. N_theta . {                  {

 M = P t_S^2 K5 + f t_S K7; Q = P t_S K6 + f K8; N_s = P R_S/2 + f.
