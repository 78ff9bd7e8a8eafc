% Strength reduction factors of ASME VIII-1 UG-37(a) and, for the
% two-weld attachments (i), (j), (k) of Fig. UW-16.1, the throat check (its
% heading and line blank for every other attachment).


 {
 STRENGTH REDUCTION FACTORS (ASME VIII-1 UG-37(a))
 fr1 = fr2 (1 for an abutting nozzle) ...... {
 fr2 = min(Sn/Sv, 1) ........................ {
 fr3 = min(fr2, fr4) ........................ {
 fr4 = min(Sp/Sv, 1) ........................ {

 {
   {                        {              {  {
