% Fixed tubesheet, ASME VIII-1 UHX-13: gasket diameters, tubes, the
% expansion joint and the design pressures (UHX-13.4); a dash where a
% value does not apply. L between the inner faces is the length the
% analysis uses (the faces of the condition: corroded on the shell side in
% the corroded one); between the outer faces, the tube length less the
% tube projections.


 GASKETS, TUBES, EXPANSION JOINT, PRESSURES (ASME VIII-1 UHX-13)
 ---------------------------------------------------------------
 Shell gasket diam., Gs .{               Channel gasket dia., Gc {
 Channel flange diam. ...{               Gasket diameter, G1 ....{
 Number of tubes, Nt ....{               Bolt load, W* (UHX-8) ..{
 Pass groove depth, hg ..{               Eff. groove depth, h'g .{
 Tube outside diam., dt .{               Tube wall, tt ..........{
 Tube pitch, p ..........{               Not used in UHX-13 .....{
 Tube projection ........{               Tube wall allowance ....{
 L between inner faces ..{               L between outer faces ..{
 Expanded length ........{               Expansion ratio, rho ...{
 Tube buckling factor, k {               Unsupported span, l ....{
 Tube field radius, ro ..{               Effective span, k l ....{
 Shell radius, as .......{               Channel radius, ac .....{
 Joint stiffness, KJ ....{               Joint diameter, DJ .....{
 Shell design press., Ps {               Tube design press., Pt .{
 Ps,min .................{               Pt,min .................{
 Ps of the load case ....{               Pt of the load case ....{
