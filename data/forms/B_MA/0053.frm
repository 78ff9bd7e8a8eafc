% ASME VIII-1 UHX-14.5.8: the coefficient Fm from Q3 and Xa (UHX-14.5.8,
% Table UHX-14.1): the radius x of the largest moment, the Kelvin-function
% terms there, and Fm, the largest of |Fm(x)| over the tube field.


 UHX-14.5.8 MOMENT COEFFICIENT Fm
 Radius of the largest moment, x ............ {
 Terms at x: {            {            {            {
 Factor {            Fm = max |Fm(x)| .... {
