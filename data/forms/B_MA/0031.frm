% Fixed tubesheet, UHX-13.5.7 step 7: Fm, the tubesheet bending stress
% sigma and its check against the limit of the load case; UHX-13.5.8 step 8:
% the shear diameter and the limit of |Pe| below which no shear check is
% required. Pressures and stresses in the stress unit of the calculation.


 Fm(x) at that point ........................... {
 Fm = max |Fm(x)| .............................. {
 sigma = (1.5 Fm/mu*)(2 ao/(h - h'g))**2 Pe .... {
{
 Check: |sigma| <= {              |sigma| ...... {
 Limit of the load case ........................ {
 STEP 8 - SHEAR (ASME VIII-1 UHX-13.5.8)
 Area of the tube layout, Ap ................... {
 Perimeter of the tube layout, Cp .............. {
 Given shear diameter, 4 Ap/Cp ................. {
 |Pe| .......................................... {
 Outer tube limit diameter, Do ................. {
 Shear exemption limit, 3.2 S mu h/Do .......... {
 Shear diameter, D ............................. {
 Ligament efficiency, mu ....................... {
 x at the largest |FQ(x)| ...................... {
