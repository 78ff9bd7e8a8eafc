% VIII-2 4.18.10.4 step 5: the effective pressure Pe of the configuration.


 VIII-2 4.18.10.4 STEP 5  EFFECTIVE PRESSURE
 Pe = {                      Ps {            Pt {
 Pe = {
