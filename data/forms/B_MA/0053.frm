% ASME VIII-1 UHX-14.5.8: the moment coefficient Fm = MAX|Fm(x)| over the
% tube field, Fm(x) = (Q3 Qm(x) + Qv(x))/2 with Qm(x) = (bei'(Xa) psi2(x)
% - ber'(Xa) psi1(x))/Za and Qv(x) = (psi1 psi2(x) - psi2 psi1(x))/(Xa Za):
% the value x (0 to Xa) of the largest moment and the terms there.


 UHX-14.5.8 MOMENT COEFFICIENT Fm = MAX|Fm(x)|, Fm(x) = (Q3*Qm(x)+Qv(x))/2
 Value of x at the largest moment ........... {
 psi1(x) {          psi2(x) {          Qm(x) {          Qv(x) {
 Fm(x) at that x {            Fm = MAX|Fm(x)| .... {
