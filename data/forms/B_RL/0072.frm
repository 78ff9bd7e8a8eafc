% VIII-2 4.18.10.4 step 5: Pe = Ps (1 - rho_s^2) - Pt.


 VIII-2 4.18.10.4 STEP 5  EFFECTIVE PRESSURE
 Pe = {                      Ps {            rho_s {
   Pt {
 Pe = {
