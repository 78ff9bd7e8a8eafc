% Cone-to-cylinder junction of a kettle reducer in a fixed-tubesheet
% exchanger, ASME VIII-1 Appendix 1-5: the axial line loads of the two cone
% ends. f(UHX) is the shell's axial load per unit circumference from the
% UHX-13 analysis (pressure end force excluded), f(F,M) = F/(2 pi R) +
% M/(pi R^2) from the given axial force and moment; f = f(UHX) + f(F,M).



 AXIAL LINE LOADS (ASME VIII-1 APPENDIX 1-5)
                              Large end                 Small end
 Line load from UHX-13, f(UHX) {                        {
 Line load F/(2*pi*R)+M/(pi*R^2) {                      {
 Axial line load, f ......... {                         {
 Line load, Q = P*R/2+f ..... {                         {
                                                                               *
