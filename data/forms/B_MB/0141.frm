% U-tube or fixed tubesheet integral with a shell joined by a type-96
% joint (ASME VIII-1 UHX-12.5.10, UHX-13.5.10): the shell carries its
% axial load on the reduced diameter D' = Ds (1 - p/100) in its membrane
% stress.


 SHELL STRESS ON THE REDUCED DIAMETER (ASME VIII-1 UHX-12.5.10, UHX-13.5.10)
 Reduction of the shell diameter, p (%) .... {
 Reduced shell diameter, D' ................ {
