% Cone-to-cylinder junction under external pressure, ASME VIII-1
% Appendix 1-8: radii, axial forces, moments and the line loads f and
% Q = P R / 2 + f of the two ends.



 LOADS UNDER EXTERNAL PRESSURE (ASME VIII-1 APPENDIX 1-8)
                              Large end                 Small end
 Radius, RL / Rs ............ {                         {
 Axial force ................ {                         {
 Bending moment ............. {                         {
 Axial line load, f ......... {                         {
 Line load, Q = P*R/2+f ..... {                         {
                                                                               *
