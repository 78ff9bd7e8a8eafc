% TEMA sizing of the split backing ring of a floating head: bending
% thickness t = SQRT(factor W arm Y / (B Sr)), shear thickness
% W / (3.1416 Dt 0.8 Sr) of the ring and of the tubesheet, the minimum
% thickness, and the ring and tubesheet thicknesses with their allowances.


 BACKING RING SIZING, TYPE {
 Outside diameter .........  {               Inside diameter, B  {
 Bolt circle, C ...........  {               Arm = (C-B)/2 ....  {
 Ring design load, W ......  {
 Y ........................  {               Tubesheet OD, Dt .  {
 Factor ...................  {               Ring stress, Sr ..  {
 0.8*Sr ...................  {               Tubesheet stress .  {
 Stress ratio .............  {               Ring angle .......  {
 Twice the allowance ......  {               Minimum thickness   {
 Shear thickness, ring ....  {               tubesheet ........  {
 Shear with minimum, ring .  {               tubesheet ........  {
 Bending thickness ........  {
 Ring thickness ...........  {
 Twice the allowance ......  {
 Tubesheet thickness, T ...  {
 {
