% Moment arms of a floating-head cover flange, ASME VIII-1 Table 2-6 and
% Appendix 1-6: hD, hG, hT, the lever arm hr of the radial dish force Hr
% and the dish offset from the ring face; for the backing ring (a loose
% ring of Appendix 2) hD = (C-B)/2 and hG = (C-G)/2.


 {
 MOMENT ARMS, ASME VIII-1 TABLE 2-6 AND APPENDIX 1-6
 hD = {                        {
 hG = (C-G)/2 ...............  {
 Arm of HT = {                 {
 Lever arm of Hr, hr ........  {
 Arm of the seating load, hG   {
 Dish offset from ring face .  {
