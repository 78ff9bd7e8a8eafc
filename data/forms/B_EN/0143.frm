% Skirt junction type A, EN 13445-3 16.12: the moment ratios |M|/W
% against the allowable f_T of the third material.


 SKIRT JUNCTION TYPE A - MOMENT CHECK (EN 13445-3 16.12)

 |M_p|/W_p ................. {                  f_T =  {                   {
 |M_q|/W_q ................. {                  f_T =  {                   {

 **** marks a stress above its allowable
