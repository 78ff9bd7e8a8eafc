% The pressure-area method beside UG-37: the pressure area and the
% effective thickness.


 Shell radius, R ............ {             Nozzle radius, Rn ..... {
 Pressure area, Ap = R*(LR+Rn+tn)+Rn*(LH-t) ...... {
 Effective thickness, teff ....................... {
