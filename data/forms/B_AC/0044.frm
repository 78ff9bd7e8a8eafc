% Cone-to-cylinder junction, ASME VIII-1 Appendix 1-5: ring material, radii,
% axial loads and moments, line loads f and Q = P R / 2 + f, thicknesses,
% P / (Ss E1) and the angle Delta of Tables 1-5.1 and 1-5.2.


 {
 Ring: {
 Allowable stress, Sr ....... {
 Modulus of elasticity, Er .. {
                              Large end                 Small end
 Radius, RL / Rs ............ {                         {
 Axial force ................ {                         {
 Bending moment ............. {                         {
 Axial line load, f ......... {                         {
 Line load, Q = P*R/2+f ..... {                         {
 Cylinder thickness, ts ..... {                         {
 Required cyl. thickness, t . {                         {
 Cone thickness, tc ......... {                         {
 Required cone thickness, tr  {                         {
 P / (Ss*E1) ................ {                         {
 Angle Delta, deg ........... {                         {
                                                                               *
