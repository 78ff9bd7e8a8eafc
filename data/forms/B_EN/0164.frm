% Gussets of separate chairs (base type 3).


 CHAIRS - GUSSETS

 Gusset thickness needed ......................... {
 Gusset thickness, t_g ........................... {                       {
 Gusset stress ............. {                  allow. {                   {
 Slenderness factor, 2.5 (b_o/t_g)^2 f/E ......... {

 **** marks a value above its allowable or a thickness below that needed
