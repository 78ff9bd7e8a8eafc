% ASME VIII-1 UHX-14.5.10 axial tube stresses of the stationary tubesheet:
% the tube-field factors Ft,min and Ft,max (from Xa and Table UHX-13.1),
% the stresses at the outermost and innermost tube rows, and the largest
% tube stress against the tube allowable; the verdict when it exceeds it.


 UHX-1{.5.10 AXIAL TUBE STRESSES           (UHX-1{.5.10, Table UHX-1{.1)
 Ft,min {              Ft,max {
 UHX-1{.5.10 Tube stresses: sigma_t,1 {              sigma_t,2 {
 UHX-1{.5.10 Largest tube stress {              allowable {
{
