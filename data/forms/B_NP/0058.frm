% Division 2 cone-to-cylinder junction, large-end cone (ASME VIII-2 4.3.11),
% one load case. Fields: P t_L^2 K1; R_L/cos alpha (length); beta_CL; 1.0;
% then for f+ and f-: f, f t_L K3, M, Q_c, N_sc, N_thetac.



 DIVISION 2 CONE JUNCTION - LARGE-END CONE (ASME VIII-2 4.3.11)
 --------------------------------------------------------------

 Moment from pressure ........ P t_L^2 K1  {                  in-lb/in, N-mm/mm
 Cone radius at the junction R_L/cos alpha {
 Cone decay factor .............. beta_CL  {                  1/in, 1/mm
 Pressure multiplier ..................... {

                                           line force f+      line force f-
 Line force ............................ f {                  {
 Moment from line force ....... f t_L K3 . {                  {
 Junction moment, in-lb/in (N-mm/mm) ... M {                  {
 Cone shear, lb/in (N/mm) ............ Q_c {                  {
 Cone axial resultant, lb/in ...... N_sc . {                  {
 Cone hoop resultant, lb/in .... N_thetac  {                  {

 Q_c = Q cos alpha + N_s sin alpha; N_sc = N_s cos alpha - Q sin alpha.
