% Division 2 cone-to-cylinder junction, small-end cone (ASME VIII-2 4.3.11),
% one load case. Fields: P t_S^2 K5; R_S/cos alpha (length); beta_CS; 1.0;
% then for f+ and f-: f, f t_S K7, M, Q_c, N_sc, N_thetac.



 DIVISION 2 CONE JUNCTION - SMALL-END CONE (ASME VIII-2 4.3.11)
 --------------------------------------------------------------

 Moment from pressure ........ P t_S^2 K5  {                  in-lb/in, N-mm/mm
 Cone radius at the junction R_S/cos alpha {
 Cone decay factor .............. beta_CS  {                  1/in, 1/mm
 Pressure multiplier ..................... {

                                           line force f+      line force f-
 Line force ............................ f {                  {
 Moment from line force ....... f t_S K7 . {                  {
 Junction moment, in-lb/in (N-mm/mm) ... M {                  {
 Cone shear, lb/in (N/mm) ............ Q_c {                  {
 Cone axial resultant, lb/in ...... N_sc . {                  {
 Cone hoop resultant, lb/in .... N_thetac  {                  {

 Q_c = Q cos alpha + N_s sin alpha; N_sc = N_s cos alpha - Q sin alpha.
