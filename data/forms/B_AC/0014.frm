% The pressure-area method beside the area replacement of UG-37 (the
% method of ASME VIII-2 4.5 in its mean-radius form): the materials.


 {
 PRESSURE-AREA METHOD (ASME VIII-2 4.5), BESIDE UG-37
 Shell or head material: {
 Nozzle material: {
 Pad material: {
