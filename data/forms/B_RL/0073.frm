% VIII-2 4.18.10.4 step 5: Pe = (Ps - Pt) (1 - rho_s^2).


 VIII-2 4.18.10.4 STEP 5  EFFECTIVE PRESSURE
 Pe = {                      Ps {            Pt {
   rho_s {
 Pe = {
