% Double tubesheet, type 2: bending stress 6 M/tg^2 and total stress
% of the connecting element against 1.5 S; the tube axial stress against
% St when tensile, against the compressive allowable Sc when compressive.


 DOUBLE TUBESHEET - STRESSES
 Bending stress, 6*M/tg^2 ... {
 Total stress .............. {              governing {
 Allowable, 1.5*S .......... {
 Tubes: from pressure ...... {
        from expansion ..... {
        total .............. {              governing {
        allowable, St ...... {
        allowable in compression, Sc (TEMA RCB-7.24, kl = 0.6 g) {
