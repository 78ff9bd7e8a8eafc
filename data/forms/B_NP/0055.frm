% Division 2 cone-to-cylinder junction, large end (ASME VIII-2 4.3.11): the
% fitted stress factors. Fields: K1, K2, K3, K4 (each with its unit kind).



 DIVISION 2 CONE JUNCTION - LARGE-END FACTORS (ASME VIII-2 4.3.11)
 -----------------------------------------------------------------

 Moment factor from pressure ......... K1  {
 Shear factor from pressure .......... K2  {
 Moment factor from line force ....... K3  {
 Shear factor from line force ........ K4  {

 K1, K2 = -exp(cubic(ln H_L, ln tan alpha));
 K3, K4 = -exp(rational(ln(R_L/t_L), ln alpha)).
