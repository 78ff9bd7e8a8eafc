% Tube-to-tubesheet weld, ASME VIII-1 UW-20: materials, allowable stresses
% (Sw = min(Sa, Sts)), tube and weld sizes; Ft = pi t (do - t) Sa,
% Ff = 0.55 pi af (do + 0.67 af) Sw,
% Fg = 0.85 pi ag (do + 0.67 ag) Sw (UW-20.6).



 TUBE-TO-TUBESHEET WELD (ASME VIII-1 UW-20)
 Weld kind, Fig. UW-20.1 sketch ({)          {
 Tubesheet material: {
 Second tubesheet .. {
 Tube material ..... {
 Allowable stress of the tubesheet, Sts ............. {
 Allowable stress of the tube, Sa ................... {
 Allowable stress of the weld, Sw = min(Sa, Sts) .... {
 Tube outside diameter, do .. {             Tube yield strength ... {
 Tube wall thickness, t ..... {
 Design temperature, tubesheet {            tube .................. {
 Nominal weld size .......... {
 Fillet weld leg, af ........ {             Groove weld depth, ag . {
 Required weld size, ar ..... {             Weld size, ac = af + ag {
 Fillet weld strength, Ff ... {
 Groove weld strength, Fg ... {
 Tube strength, Ft .......... {
 Design strength, Fd ........ {
                                                                               *
