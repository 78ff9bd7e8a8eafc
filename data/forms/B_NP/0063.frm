% Division 2 cone-to-cylinder junction, small end (ASME VIII-2 4.3.11): fitted
% stress factors. Fields: K5, K6, K7 (each with its unit kind).



 DIVISION 2 CONE JUNCTION - SMALL-END FACTORS (ASME VIII-2 4.3.11)
 -----------------------------------------------------------------

 Moment factor from pressure ......... K5  {
 Shear factor from pressure .......... K6  {
 Moment factor from line force ....... K7  {

 K5 = exp(cubic(ln(R_S/t_S), ln alpha)); K6 = rational(R_S/t_S, alpha);
 K7 = rational(H_S, tan alpha).
