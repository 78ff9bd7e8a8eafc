% Local stresses at a nozzle in a cylindrical shell by WRC Bulletin 107:
% data of the shell, the nozzle and the shell material. The allowable
% local stress is k S (k = 1.5 unless given). A nozzle with a reinforcing
% pad is taken at the nozzle (shell and pad) and at the pad's edge (shell
% alone, attachment of the pad's radius); the larger intensity governs.


 {
 {
 CYLINDRICAL SHELL
 Design pressure, P ...... {             Inside diameter, Di .. {
 Design temperature ...... {             Outside diameter, Do   {
 Allowable stress, S ..... {             Wall thickness, ts ... {
 Allowable factor, k ..... {             Corrosion allowance, c {
 Allowable local, k*S .... {
 NOZZLE
 Nozzle diameter, {  ..... {             Joint efficiency, E .. {
 Attachment length, C2 ... {             Nozzle wall, tn ...... {
 Pad thickness, te ....... {             Pad diameter, Dp ..... {
 Shell material .......... {
 Stresses taken at ....... {
