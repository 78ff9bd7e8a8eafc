% VIII-2 4.5: the areas A3 to A5, the forces per the pressure areas of
% nozzle, shell and the discontinuity, the mean radii, the average and the
% circumferential membrane stresses.


 A3 = tn*LI, nozzle inside ................ {                  (4.5.38)
 A41 = 0.5*w41**2, nozzle weld ............ {                  (4.5.39)
 A42 = 0.5*w42**2, pad weld ............... {                  (4.5.40)
 A43 = 0.5*w43**2, inside weld ............ {                  (4.5.41)
 A5 = min(Wp*te, LR*te), pad .............. {                  (4.5.45)
 fN = P*Rxn*LH, nozzle .................... {                  (4.5.46)
 fS = P*Rxs*(LR+tn), shell ................ {                  (4.5.48)
 fY = P*Rxs*Rnc, discontinuity ............ {                  (4.5.50)
 Rxn = tn/ln(1+tn/Rn) ..................... {                  (4.5.51)
 Rxs = teff/ln(1+teff/Reff) ............... {                  (4.5.52)
 Average membrane stress (VIII-2 4.5.5.2)
   sigma_avg = (fN+fS+fY)/AT .............. {                  (4.5.53)
 Circumferential membrane stress
   sigma_circ = P*Rxs/teff ................ {                  (4.5.54)
 (In a formed head fS, fY and sigma_circ take Rxs/2: 4.5.10.2.)
