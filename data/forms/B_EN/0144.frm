% Skirt junctions B and C, EN 13445-3 16.12: combined stresses 1 to 4
% of the part carrying the skirt (membrane +/- bending + added stress).


 SKIRT JUNCTION - COMBINED STRESSES (EN 13445-3 16.12)
 Junction type {   (case {)

 s1 = s_p - s_bp + s_add (part, tension side) ........ {
 s2 = s_p + s_bp - s_add (part, tension side) ........ {
 s3 = s_q - s_bq + s_add (part, compression side) .... {
 s4 = s_q + s_bq - s_add (part, compression side) .... {
