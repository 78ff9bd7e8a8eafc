% ASME VIII-1 UHX-13.5.11 and UHX-14.5.11 stresses of a conical channel
% (head type 25) integral with the tubesheet: membrane sigma_c,m,
% bending sigma_c,b, total sigma_c against
% 1.5 S (3 S or 2 Sy in the operating cases) of the controlling load case;
% the verdict when the total exceeds the limit.


 CONICAL CHANNEL STRESSES (ASME VIII-1 UHX-13.5.11, UHX-14.5.11)
 Membrane, sigma_c,m {              bending, sigma_c,b {
 Total, sigma_c {              limit {
 |sigma_c| {              limit {
{
