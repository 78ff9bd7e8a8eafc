% Loads on the ring flange of a dished cover, ASME VIII-1 Appendix 1-6:
% HD, HG, HT of Table 2-6 under P, the radial component Hr = HD cot(beta)
% of the dish membrane force, the loads of the reversed pressure P' and the
% second seating load Sa (Ab + Wm2/Sa)/2.


 {
 RING FLANGE LOADS OF A DISHED COVER, ASME VIII-1 APPENDIX 1-6
 Dish angle, beta = arcsin(B/(2*L+t)), deg ......  {
 HD = 0.785*B*B*P .........  {
 HG = Wm1 - H .............  {
 HT = H - HD ..............  {
 Hr = HD*cot(beta) ........  {
 Design bolt load, W ......  {
 H' = 0.785*G*G*P' ........  {
 HD' = 0.785*B*B*P' .......  {
 HT' = H' - HD' ...........  {
 Hr' = HD'*cot(beta) ......  {
 Seating load, Sa*(Ab+Wm2/Sa)/2 ..  {
 Page {    of {
