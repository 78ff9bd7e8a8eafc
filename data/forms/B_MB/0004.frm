% Seismic force by the second method from the given factors f1 to f8:
% Ve = W f1 f4 f5 f8, the alternative f7 Ve / f6, the larger governs.



 SEISMIC FORCE - SECOND METHOD
 Factor f1 ....... {             Factor f2 ....... {
 Factor f3 ....... {             Factor f4 ....... {
 Factor f5 ....... {             Factor f6 ....... {
 Factor f7 ....... {
 Operating weight, W ........... {
 Factor f8 ....... {
 Seismic force, Ve = W*f1*f4*f5*f8 ....... {
 Alternative, f7*Ve/f6 ................... {
 Seismic force, the larger ............... {
 Lever arm ............................... {
 Seismic moment, V * arm ................. {
                                                                               *
