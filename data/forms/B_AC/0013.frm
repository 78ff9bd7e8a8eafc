% Opening reinforcement, ASME VIII-1 UG-37: the nozzle neck, the pad and
% the attachment welds (UW-16). Thicknesses corroded as the areas take them.


 {
 NOZZLE, PAD AND WELDS (ASME VIII-1 UG-37, UW-16)
 Nozzle material: {

 Corrosion inside, cn ....... {             Corrosion outside ..... {
 Allowable stress, Sn ....... {
 Outside diameter, Do ....... {             Radius {  ........... {
 Nominal thickness .......... {             Limit normal, hl ...... {
 Required thickness, trn .... {             Required ext., trne ... {
 Thickness used, tn ......... {
 Inward projection, h ....... {             h counted in A3 ....... {
 Pad material: {

 Pad diameter, Dp ........... {             Pad thickness, te ..... {
 Pad allowable stress, Sp ... {
 Neck fillet leg, w41 ....... {             Pad fillet leg, w42 ... {
 Inner fillet leg, w43 ...... {
