% VIII-2 4.5: the data of the pressure-area check of one opening: host and
% nozzle sizes, the pad, the projections, the allowable stresses, the welds.


 NOZZLE REINFORCEMENT - ASME VIII-2 4.5, PRESSURE-AREA METHOD
 ----------------------------------------------------------------------------
 Paragraph ...................... {           {
 Inside diameter of host, Di .... {                 Ratio Di/t ...... {
 Wall thickness of host, t ...... {
 Effective radius, Reff ......... {
   Reff = {                            {
 Nozzle inside radius, Rn ....... {
 Radius in plane of check, Rnc .. {
 Nozzle wall thickness, tn ...... {                 Nozzle angle .... {
 Pad width, Wp .................. {                 Pad thick., te .. {
 Outside projection, Lpr1 ....... {                 Inside, Lpr2 .... {
 Allowable stress of host, S .... {
 Allowable stress of nozzle, Sn . {
 Allowable stress of pad, Sp .... {
 Weld leg, nozzle, w41 .......... {
 Weld leg, pad, w42 ............. {
 Weld leg, inside, w43 .......... {
