% ASME VIII-1 UHX-14.5.11 stresses of a shell integral with the tubesheet:
% membrane sigma_s,m, bending sigma_s,b, total sigma_s = |sigma_s,m| +
% |sigma_s,b| against 1.5 S (3 S or 2 Sy in the operating cases); the
% verdict when the total exceeds the limit.


 UHX-14.5.11 SHELL STRESSES
 Membrane, sigma_s,m {              bending, sigma_s,b {
 Total, sigma_s {              limit {
 |sigma_s| {              limit {
{
