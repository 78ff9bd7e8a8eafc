% Axial tube stresses of a fixed (UHX-13.5, step 9) or floating (UHX-14.5)
% tubesheet: the tube coefficients Ft,min and Ft,max of Table UHX-13.1, the
% axial tube stresses with each, and the larger one against the tube limit.
% The three clause fields give the rule's number (3 or 4). Stresses in the
% stress unit; the last field is the verdict when the limit is exceeded.


 AXIAL TUBE STRESSES (ASME VIII-1 UHX-1{.5)
 Coefficients of UHX-1{.5 from Xa, Table UHX-13.1 (rule UHX-1{):
 Ft,min ........................................ {
 Ft,max ........................................ {
 Axial tube stresses (UHX-1{.5):
 sigma,t,1 with Ft,min ......................... {
 sigma,t,2 with Ft,max ......................... {
 Check (UHX-1{.5):
 sigma,t,max = MAX[|sigma,t,1|, |sigma,t,2|] ... {
 Tube limit .................................... {
{
