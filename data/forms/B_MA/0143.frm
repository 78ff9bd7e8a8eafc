% ASME VIII-1 UHX-13.5.9 and UHX-14.5.11 tube buckling:
% Stb = pi^2 Et/(Fs Ft^2) when Ct
% is at most Ft, else Stb = Sy,t/Fs (1 - Ft/(2 Ct)) (the other form '-');
% the most compressive axial tube stress against the limit B = Stb.


 TUBE BUCKLING CHECK (ASME VIII-1 UHX-1{.5)
 Stb = Pi**2*Et/(Fs*Ft**2) ....................... {
 Stb = Sy,t/Fs*(1-Ft/(2*Ct)) ..................... {
 Check (UHX-1{.5):
 Most compressive tube stress, sigma,t,min ...... {
 |sigma,t,min| ................................... {
 Limit, B ........................................ {
{
