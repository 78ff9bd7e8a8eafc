% ASME VIII-1 UHX-13.5.11 with the radial differential expansion
% (UHX-13.8): stresses of a conical channel (head type 25) integral with
% the tubesheet, membrane sigma_c,m, bending sigma_c,b with the term of
% P*c, total sigma_c against 1.5 S (3 S or 2 Sy in the operating cases) of
% the load case; the verdict when the total exceeds the limit.


 CONICAL CHANNEL STRESSES WITH P*c (ASME VIII-1 UHX-13.5.11)
 Membrane, sigma_c,m {              bending, sigma_c,b {
 Total, sigma_c {              limit {
 |sigma_c| {              limit {
{
