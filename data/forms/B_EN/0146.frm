% Skirt junctions B and C, EN 13445-3 16.12: combined stresses 9 to 12
% of the skirt (membrane +/- bending).


 SKIRT JUNCTION - COMBINED STRESSES OF THE SKIRT (EN 13445-3 16.12)

 s9 = s_Zp - s_bZp ................................... {
 s10 = s_Zp + s_bZp .................................. {
 s11 = s_Zq - s_bZq .................................. {
 s12 = s_Zq + s_bZq .................................. {
