% Base plate of a plain base ring: bending stress with bolt tension
% and from the bearing pressure alone, against the plate allowable.


 BASE PLATE OF THE BASE RING - BENDING STRESS

 Tension per anchor bolt, F_B .................... {
 Stress with bolt tension .. {                  allow. {                   {
 Stress from bearing ....... {                  allow. {                   {

 Bearing: 3 p b_o^2/t^2. "-": the case does not arise.
 **** marks a stress above its allowable
