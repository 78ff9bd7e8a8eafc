% Lifting lug base and shell: weld base 6.8 A P / (S L^2), effective length
% Le = 0.644 (t L^2)^(1/3), shell thickness under the lug from the local
% bending of the shell, and the reinforcing pad (1.5 L by 0.75 L); the
% verdict sets the shell, or the shell and its pad, against the required
% thickness under the lug.



 LIFTING LUG - WELD BASE, SHELL AND PAD
 Required weld base, 6.8*A*P/(S*L**2) ..... {
 Effective length, Le = 0.644*(t*L**2)**(1/3) {
 Required shell thickness under the lug ... {
 Pad thickness, required less shell ....... {
 Pad thickness, 0.75 * shell thickness .... {
 Required pad thickness, the larger ....... {
 Pad thickness .............................{
 Pad length, 1.5*L .......... {             Pad length ............ {
 Pad width, 0.75*L .......... {             Pad width ............. {
 Verdict, shell under the lug ............ {
                                                                               *
