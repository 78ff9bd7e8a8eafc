% Cone-to-cylinder junction, large end, ASME VIII-1 Appendix 1-5(d):
% y = Ss Es, k = y / (Sr Er) (at least 1), required area ArL and effective
% area AeL; a ring of area ArL - AeL within sqrt(RL ts) of the junction.


 {
 LARGE END - REINFORCEMENT (ASME VIII-1 APPENDIX 1-5(d))
 y = Ss*Es .................. {
 y / (Sr*Er) ................ {             Factor k .............. {
 Required area, ArL =
   {
                                           ArL = {
 Effective area, AeL =
   {
                                           AeL = {
{
 Ring height ................ {             Ring thickness ........ {
 Required ring area ......... {             Ring area provided .... {
 Ring zone, sqrt(RL*ts) ..... {             Quarter of the zone ... {
                                                                               *
