% Cone-to-cylinder junction under external pressure, ASME VIII-1
% Appendix 1-8: design data, lengths, equivalent areas AT of the junction
% zones, P / (Ss E1), Delta (Table 1-8.1) and the thicknesses less c.


 {
 CONE-TO-CYLINDER JUNCTION - EXTERNAL PRESSURE (ASME VIII-1 APPENDIX 1-8)
 External design pressure, P  {             Design temperature .... {
 Slant length of the cone ... {
                              Large end                 Small end
 Cylinder length, LL / Ls ... {                         {
 Minimum cylinder length .... {                         {
 Equivalent area, ATL / ATS . {                         {
 Allowable stress, Ss ....... {                         {
 Joint efficiency, E1 ....... {                         {
 P / (Ss*E1) ................ {                         {
 Angle Delta, deg ........... {                         {
 Required cyl. thickness, t . {                         {
 Cylinder thickness, ts ..... {                         {
 Required cone thickness, tr  {                         {
 Cone thickness, tc ......... {                         {
 {
                                                                               *
