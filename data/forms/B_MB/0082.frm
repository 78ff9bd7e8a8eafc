% Double tubesheet, type 2: bending stress 6 M/tg^2 and total stress
% of the connecting element against 1.5 S; the tube axial stress.


 DOUBLE TUBESHEET - STRESSES
 Bending stress, 6*M/tg^2 ... {
 Total stress .............. {              governing {
 Allowable, 1.5*S .......... {
 Tubes: from pressure ...... {
        from expansion ..... {
        total .............. {              governing {
        allowable, St ...... {
