% Tube-to-tubesheet seal weld, ASME VIII-1 UW-20: no strength is claimed for
% the weld; its size and the load 0.55 pi do ac Sw, Sw = min(Sa, Sts).



 TUBE-TO-TUBESHEET SEAL WELD (ASME VIII-1 UW-20)
 Weld kind, Fig. UW-20.1 sketch ({)          {
 Tubesheet material: {
 Second tubesheet .. {
 Tube material ..... {
 Allowable stress of the tubesheet, Sts ............. {
 Allowable stress of the tube, Sa ................... {
 Allowable stress of the weld, Sw = min(Sa, Sts) .... {
 Tube outside diameter, do .. {
 Tube wall thickness, t ..... {
 Design temperature, tubesheet {            tube .................. {
 Nominal weld size .......... {
 Fillet weld leg, af ........ {             Groove weld depth, ag . {
 Weld size, ac = af + ag .... {             Weld size, ac ......... {
 Seal weld load, 0.55*pi*do*ac*Sw ....... {
                                                                               *
