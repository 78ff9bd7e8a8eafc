% Fixed tubesheet, UHX-13.5.9 step 9 (UHX-14 for the floating kinds): the
% tube coefficients Ft,min and Ft,max, the axial tube stresses with each,
% and the larger one against the tube limit. Stresses in the stress unit.


 STEP 9 - TUBE STRESSES (ASME VIII-1 UHX-1{.5.9)
 Paragraph UHX-1{.5.9, coefficients of UHX-1{.5.9:
 Ft,min ........................................ {
 Ft,max ........................................ {
 UHX-1{.5.9: axial tube stresses
 sigma,t,1 with Ft,min ......................... {
 sigma,t,2 with Ft,max ......................... {
 UHX-1{.5.9 check:
 sigma,t,max = MAX[|sigma,t,1|, |sigma,t,2|] ... {
 Tube limit .................................... {
{
