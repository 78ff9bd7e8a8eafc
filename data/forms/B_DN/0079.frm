% Support ring of a vertical vessel (AD 2000-Merkblatt S 3/4): the
% ring section and material, the design data and the sizes of ring,
% gussets and shell.


 SUPPORT RING - DESIGN DATA (AD 2000 S 3/4)
 Section ... {
 Material .. {
 Ring width, b ....... {                 Ring height, h ....... {
 Design temp., T ..... {                 Ring diameter, D_a ... {
 Design pressure, p .. {                 Ring diameter, D_c ... {
 Strength value, K ... {                 Plate thickness, t_1 . {
 Modulus, E .......... {                 Vessel weight, W ..... {
 Add. moment, M ...... {                 Safety factor, S ..... {
 Plate thickn., t_2 .. {                 Shell inside d_i ..... {
 Plate thickn., t_3 .. {                 Shell outside d_a .... {
 Gusset height, h_g .. {                 Shell wall, s ........ {
 Gusset length, l_g .. {                 Support circle, D_s .. {
 Gusset thickn., t_g . {                 Number of supports ... {
 Number of gussets ... {
