% Skirt support, general data (EN 13445-3 16.12): the part the skirt is
% welded to, its junction type, materials, pressure, sizes, allowable
% stresses at the design temperature and the weights.


 SKIRT SUPPORT - GENERAL DATA (EN 13445-3 16.12)
 Junction type (A lap, B dished end, C in line) .. {
 Part material ..... {
 Skirt material .... {
 Third material .... {
 Design pressure, P .............................. {
 Added pressure of the dished end, P_add ......... {
 Skirt outside diameter, D_o ..................... {
 Outside diameter of the part, D_oB .............. {
 Skirt wall thickness, e_Z ....................... {
 Part wall less corrosion, e_B ................... {
 Skirt mean diameter, D_Z = D_o - e_Z ............ {
 Part mean diameter, D_B ......................... {
 Allowable stress of the part, f ................. {
 Lap length / gusset height, l ................... {
 Allowable stress of the skirt, f_Z .............. {
 Knuckle radius of the dished end, r ............. {
 Allowable stress, third material, f_T ........... {
 Crown radius of the dished end, R ............... {
 Empty weight of the vessel, W_E ................. {
 Weight of the parts below the junction, W_B ..... {
 Weight of the contents, W_C ..................... {
