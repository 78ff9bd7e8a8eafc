% ASME VIII-1 UHX-13.5.10: the axial membrane stress of the shell at the
% tubesheet, sigma,s,m, against its allowable (S,s times the factor of the
% design cases in the pressure cases, SPS,s in the operating cases); a
% compressive axial stress of the shell against its compressive allowable
% of UG-23(b) ('-' when the stress is tensile). With a reduced-diameter
% joint the reduced shell diameter follows the stress.


 SHELL AXIAL MEMBRANE STRESS (ASME VIII-1 UHX-13.5.10)
 Axial membrane stress, sigma,s,m .............. {
 {                     {
 Factor of the design cases' allowable ......... {
 Check: |sigma,s,m| ............................ {
        allowable .............................. {
 Compressive stress, |sigma,s,m| ............... {
        compressive allowable, UG-23(b) ........ {
{
