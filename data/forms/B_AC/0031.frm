% Thickness of the split backing ring, a loose ring of ASME VIII-1
% Appendix 2 with the moment factor f of 2-13 (2 for one split ring, 0.75
% for each of two): t = u SQRT(f Y M / (Bi S)) for each moment, against
% the bending thickness of the TEMA sizing and the tubesheet thickness T.


 {
 BACKING RING THICKNESS, ASME VIII-1 APPENDIX 2
 K = Ao/Bi .... {              Y .... {              f .... {
 t = u*SQRT(f*Y*M/(Bi*S))
 Operating moment, Mo .....  {                  t ...  {
 Seating moment, W*hG .....  {                  t ...  {
 Reversed moment, Mo' .....  {                  t ...  {
 Second seating moment ....  {                  t ...  {
 Backing ring thickness ...........  {
 Bending thickness (TEMA sizing) ..  {
 Corrosion allowance of the ring ..  {
 Tubesheet thickness, T ...........  {
 {
 {
