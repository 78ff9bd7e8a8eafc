% Division 2 toriconical knuckle (ASME VIII-2 4.3.12): the membrane stresses
% of one load case (internal, then external design pressure). Fields: P,
% R_e, R_m, P_e (f+, f-), hoop stress (f+, f-), S, meridional stress (f+,
% f-), S; each with its unit.


 DIVISION 2 CONE JUNCTION - KNUCKLE STRESSES (ASME VIII-2 4.3.12)
 ----------------------------------------------------------------

 Design pressure of the load case ............. P   {
 Equivalent radius ............................ R_e {
 Mean radius of the knuckle ................... R_m {

                                           line force f+        line force f-
 Equivalent pressure ........ P_e        {                    {
 Hoop membrane stress ....... sigma_th   {                    {
   allowable ................ S          {
 Meridional membrane stress . sigma_m    {                    {
   allowable ................ S          {

 P_e = P + F_L / (pi c^2 R^2) +- 2 M_L / (pi c^3 R^3), c = cos(alpha_r / 2);
 sigma_m = P_e R_m / (2 t). Each membrane stress is compared with S.
