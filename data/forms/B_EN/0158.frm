% Base plate under chairs on a continuous top ring: bending stresses
% against the plate allowable, the plate and top-ring factors and the
% chair dimensions.


 BASE PLATE UNDER THE CHAIRS - STRESS AND CHAIR

 Tension per anchor bolt, F_B .................... {
 Stress with bolt tension .. {                  allow. {                   {
 Stress from bearing ....... {                  allow. {                   {
 Chair type ...................................... {
 Plate factor, ((1+1.81 x^3)/(1+2.97 x^3))^2 ..... {
 Top ring factor, K_b ............................ {
 Chair spacing, a_1 .............................. {
 Chair spacing, a_2 .............................. {
 Overhang, b_o ................................... {
 Bolt hole diameter .............................. {
 Anchor bolt diameter, d ......................... {

 "-": the case does not arise. **** marks a stress above its allowable
