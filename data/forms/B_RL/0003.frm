% Fixed tubesheet, ASME VIII-2 4.18: gasket diameters, tubes, the
% expansion joint and the design pressures (4.18.7); a dash where a
% value does not apply.


 GASKETS, TUBES, EXPANSION JOINT, PRESSURES (ASME VIII-2 4.18)
 -------------------------------------------------------------
 Shell gasket diam., Gs .{               Channel gasket dia., Gc {
 Channel flange diam. ...{               Gasket diameter, G1 ....{
 Number of tubes, Nt ....{               Bolt load, W* (4.16) ...{
 Pass groove depth, hg ..{               Eff. groove depth, h'g .{
 Tube outside diam., dt .{               Tube wall, tt ..........{
 Tube pitch, p ..........{               Not used in 4.18 ...........{
 Tube projection ........{               Tube wall allowance ....{
 Tube length, L .........{               Length between faces ...{
 Expanded length ........{               Expansion ratio, rho ...{
 Tube buckling factor, k {               Unsupported span, l ....{
 Tube field radius, ro ..{               Effective span, k l ....{
 Shell radius, as .......{               Channel radius, ac .....{
 Joint stiffness, KJ ....{               Joint diameter, DJ .....{
 Shell design press., Ps {               Tube design press., Pt .{
 Ps,min .................{               Pt,min .................{
 Ps of the load case ....{               Pt of the load case ....{
