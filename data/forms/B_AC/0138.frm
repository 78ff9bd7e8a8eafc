% Full-face gasket, ASME VIII-1 Appendix 2 (Fig. 2-4 full-face): the
% gasket reaction outside the bolt circle; moment arms hG and h'G, their
% ratio r = hG/h'G and the reaction share carried outside the bolt circle.


 FULL-FACE GASKET, REACTION ARMS
 Arm inside bolt circle, hG  {               Arm outside, h'G .  {
 Ratio, r = hG/h'G ........  {
 hG*h'G/(hG+h'G) ..........  {               Further arm ......  {
 Full-face gasket stress ..  {
