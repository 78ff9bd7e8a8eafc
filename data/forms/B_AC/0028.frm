% Moments of a floating-head cover flange or of its backing ring, ASME
% VIII-1 Table 2-6 and Appendix 1-6: MD = HD hD, MG = HG hG, MT = HT hT,
% the moment -Hr hr of the radial dish force, the operating moment Mo,
% the seating moment W hG, the reversed-pressure moments and the moment of
% the second seating load (in SI and metric units in thousands).


 {
 MOMENTS, ASME VIII-1 TABLE 2-6 AND APPENDIX 1-6
 MD = HD*hD ...............  {
 MG = HG*hG ...............  {
 MT = HT*hT ...............  {
 -Hr*hr ...................  {
 Mo = MD+MG+MT-Hr*hr ......  {
 Seating, Ms = W*hG .......  {
 (hD-hG)*HD' ..............  {
 (hT-hG)*HT' ..............  {
 -Hr'*hr ..................  {
 Mo' = ABS(sum of the three)  {
 Second seating, Ms2 ......  {
 Page {    of {
