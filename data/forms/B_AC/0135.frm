% Rigidity of the split backing ring as a loose ring flange, ASME VIII-1
% Appendix 2-14 (VIII-2 Table 4.16.10): J = 109.4 f M / (E t^3 KL ln K),
% at most 1.


 RIGIDITY OF THE BACKING RING, DIVISION {  , {
 KL .......  {                 E ........  {
 K ........  {                 t ........  {
 f ........  {                 u ........  {
 Thickness raised for rigidity .....  {
 Thickness with its allowance ......  {
 Moment, f*M .......................  {
 Rigidity index, J = 109.4*f*M/(E*t^3*KL*ln(K)) ..  {
 {
