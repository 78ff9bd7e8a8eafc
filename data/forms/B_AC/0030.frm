% Loads on the split backing ring of a floating head, a loose ring of
% ASME VIII-1 Appendix 2 (Table 2-6) on the reaction diameter Gr of the
% tubesheet face: Hp, H, HD, HT under P and H', HD', HT' under P'.


 {
 BACKING RING LOADS, ASME VIII-1 APPENDIX 2, TABLE 2-6
 Hp = 2*b*3.14*Gr*m*P .....  {
 H = 0.785*Gr*Gr*P ........  {
 HD = 0.785*Bi*Bi*P .......  {
 Wm1 = Hp + H .............  {
 HG = Hp ..................  {
 HT = H - HD ..............  {
 Design bolt load, W ......  {
 H' = 0.785*Gr*Gr*P' ......  {
 HD' = 0.785*Bi*Bi*P' .....  {
 HT' = H' - HD' ...........  {
 Seating load, Sa*(Ab+Wm2/Sa)/2 ..  {
 Page {    of {
