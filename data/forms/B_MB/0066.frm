% Flange rigidity index, ASME VIII-1 Appendix 2, 2-14 (VIII-2 Table
% 4.16.10): J of the integral and loose forms at operating and seating,
% worked on the dimensions of the stress pages (corroded or new).


 {
 FLANGE RIGIDITY INDEX, ASME VIII, DIVISION {, {
 Operating moment, Mo .....  {               Seating moment, Mg  {
 Flange form subscript (I integral, L loose): { {
 Hub factor, V ............  {               Factor, lambda ...  {
 Modulus, design, E .......  {               Modulus, ambient .  {
 Neck thickness, g0 .......  {               h0 = SQRT(B*g0) ..  {
 Rigidity factor, KI ......  {               Factor, KL .......  {
 Corrosion allowance ......  {               K = A/B ..........  {
 Flange thickness, t ......  {               Dimensions worked   {
 Loose form, J = 109.4*M/(E*t^3*KL*ln K), limit 1.0:
   seating ....... {                   operating ...... {
 Integral form, J = 52.14*V*M/(lambda*E*g0^2*KI*h0), limit 1.0:
   seating, J{ (K{) {                  operating, J{ (K{) {
