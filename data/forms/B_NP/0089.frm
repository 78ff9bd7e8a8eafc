% VIII-2 4.5: the area A2 of the nozzle wall outside the vessel within LH.


 AREA OF THE NOZZLE (VIII-2 4.5)
 ----------------------------------------------------------------------------
 A2 = tn*LH                                                    (4.5.27)
 Nozzle wall thickness, tn ...... {
 Limit outside, LH .............. {
 Area of nozzle, A2 ............. {
