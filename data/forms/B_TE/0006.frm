% Thick-joint server: joint data and spring rates (TEMA RCB-8).


 THICK EXPANSION JOINT - SERVER ANALYSIS
 Material .. {
 Design temperature ........ {          Plate pressure ........ {
 Allowable stress, S ....... {          S_PS .................. {
 Shell modulus, Es ......... {
 Poisson's ratio ........... {
 Shell inside diameter ..... {          Outer cylinder ID ..... {
 Shell thickness, ts ....... {          Joint thickness, t .... {
 Corrosion allowance ....... {          Corrosion allowance ... {
 Shell length, ls .......... {          Outer cyl. length, lc . {
 Outer cyl. thickness, tc .. {          Inner flange, li ...... {
 Outer flange, lo .......... {          Inner knuckle, ri ..... {
 Outer knuckle, ro ......... {
 Spring rate, new .......... {
 Spring rate, corroded ..... {
