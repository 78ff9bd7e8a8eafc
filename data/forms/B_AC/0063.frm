% Design data of the backing ring or tubesheet flange of a floating head:
% pressures, temperature, allowances, allowable stresses (ASME VIII-1
% Appendix 2), diameters, reaction diameter Gr and the thickness against
% the bending thickness of the TEMA sizing and the tubesheet thickness T.


 DESIGN DATA OF THE BACKING RING OR TUBESHEET FLANGE
 Material ...... {
 Design pressure, P .......  {               Design temperature  {
 Reversed pressure, P' ....  {
 Face allowance ...........  {               Ring allowance ...  {
 Allowable stress, design .  {               ambient, Sra .....  {
 Outside diameter .........  {               corroded, Ao .....  {
 Inside diameter ..........  {               corroded, Bi .....  {
 Bolt circle, C ...........  {               Gr = (Dt+Bi)/2 ...  {
 Ring thickness ...........  {               Bending thickness   {
 Tubesheet thickness, T ...  {
 {
