% Skirt junctions B and C, EN 13445-3 16.12: combined stresses 5 to 8
% (bending and added stress of the part).


 SKIRT JUNCTION - COMBINED STRESSES, CONTINUED (EN 13445-3 16.12)

 s5 = s_bp + s_add ................................... {
 s6 = -s_bp - s_add .................................. {
 s7 = s_bq + s_add ................................... {
 s8 = -s_bq - s_add .................................. {
