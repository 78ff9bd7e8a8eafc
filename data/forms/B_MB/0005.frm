% Wind load by the second method: the external pressure p = q Ce Cg Cp on
% the projected area of the insulated vessel, F = Cs p (L + 2 ti) (D + 2 ti)
% with the shape factor Cs; on the end area p pi/4 (D + 2 ti)^2.



 WIND LOAD - SECOND METHOD
 Reference velocity pressure, q .. {
 Exposure factor, Ce ............. {
 Gust effect factor, Cg .......... {
 Pressure coefficient, Cp ........ {
 Length exposed to wind, L ....... {
 Diameter, D ..................... {
 Insulation thickness, ti ........ {
 End area, pi/4*(D+2*ti)**2 ...... {
 Shape factor, Cs ................ {
 Half the wind force ............. {
 Wind force on the end area ...... {
 Wind force, F ................... {
 Lever arm ....................... {
 Wind moment, F * arm ............ {
                                                                               *
