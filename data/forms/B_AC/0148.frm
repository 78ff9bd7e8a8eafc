% Cone-to-cylinder junction of a kettle reducer in a fixed-tubesheet
% exchanger, ASME VIII-1 Appendix 1-5: ring material, radii, axial forces
% and moments, radii of the ring check, thicknesses, P / (Ss E1), the
% cone's axial membrane stress from the UHX-13 analysis and Delta.


 {
 Ring: {
 Allowable stress, Sr ....... {
 Modulus of elasticity, Er .. {
                              Large end                 Small end
 Radius, RL / Rs ............ {                         {
 Axial force ................ {                         {
 Bending moment ............. {                         {
 Radius of the ring check, R  {                         {
 Cylinder thickness, ts ..... {                         {
 Required cyl. thickness, t . {                         {
 Cone thickness, tc ......... {                         {
 Required cone thickness, tr  {                         {
 P / (Ss*E1) ................ {                         {
 Cone axial stress (UHX-13) . {                         {
 Angle Delta, deg ........... {                         {
                                                                               *
