% Thin formed head, ASME VIII-1 Appendix 1-4(f) (t/L below 0.002): the
% knuckle of the head against buckling. C1 and C2 by r/D, Se = C1 Ey t/r,
% a = D/2 - r, b = L - r, beta = arccos(a/b), phi = sqrt(L t)/r,
% c = a/cos(beta - phi) while phi < beta (else c = a), Re = c + r.


 THIN HEAD - KNUCKLE BUCKLING (ASME VIII-1 APP. 1-4(f))
 Yield strength, Sy ........ {             Modulus of elast., Ey  {
 Thickness checked, t ...... {             Crown radius, L ...... {
 Knuckle radius, r ......... {             Inside diameter, D ... {
 t/L ....................... {             r/D .................. {
 Required thickness with allowances (when raised) ... {
 C1 = {                  = {
 C2 = {                  = {
 Se = C1*Ey*t/r ............ {
 a = D/2 - r ............... {             b = L - r ............ {
 beta = arccos(a/b) (rad) .. {             phi = sqrt(L*t)/r (rad) {
 c = {                  = {
 Re = c + r ................ {
