% Tube-to-tubesheet weld, ASME VIII-1 UW-20.6: strengths limited to Ft, the
% ratios fw = Sa / Sw, fd = Fd / Ft, ff = 1 - Fg / (fd Ft), the minimum weld
% size of the weld kind, the joint strength and its largest load (UW-20.4).



 TUBE-TO-TUBESHEET WELD - SIZE AND STRENGTH (ASME VIII-1 UW-20.6)
 Fillet weld strength, Ff <= Ft .......... {
 Groove weld strength, Fg <= Ft .......... {
 Strength ratio, fw = Sa/Sw .. {            Ratio, fd = Fd/Ft ..... {
 Ratio, ff = 1 - Fg/(fd*Ft) .. {
 Minimum weld size, ar =
   {
                                           ar = {
 Weld size, ac .............. {
 Seal weld load, 0.55*pi*do*ac*Sw ....... {
 Joint strength = {                    = {
 Largest load   = {                    = {
 Weld throat, 0.7071*ac ..... {
                                                                               *
