% The pressure-area method beside UG-37: the design data and the limits of
% reinforcement LR along the shell and LH along the nozzle.


 Design pressure, P ......... {             Design temperature .... {
 Shell thickness, t ......... {             Nozzle thickness, tn .. {
 Pad thickness, te .......... {             Pad width, Wp ......... {
 Inside diameter, Di ........ {             Opening, 2*Rnc ........ {
 Allowable stress, S ........ {             Nozzle, Sn ............ {
 Pad, Sp .................... {             Sketch (Fig. UW-16.1) . {
 Limit along the shell, case {   LR = {
                                         = {
 Limit along the nozzle, LH = min(8*(t+te), t+Lpr, 0.78*sqrt(Rn*tn)+t)
                                         = {
