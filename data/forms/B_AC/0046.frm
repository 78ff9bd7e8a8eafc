% Cone-to-cylinder junction, small end, ASME VIII-1 Appendix 1-5(e):
% y = Ss Es, k = y / (Sr Er) (at least 1), required area ArS and effective
% area AeS; a ring of area ArS - AeS within sqrt(Rs ts) of the junction.


 {
 SMALL END - REINFORCEMENT (ASME VIII-1 APPENDIX 1-5(e))
 y = Ss*Es .................. {
 y / (Sr*Er) ................ {             Factor k .............. {
 Required area, ArS =
   {
                                           ArS = {
 Effective area, AeS =
   {
                                           AeS = {
{
 Ring height ................ {             Ring thickness ........ {
 Required ring area ......... {             Ring area provided .... {
{
 Ring zone, sqrt(Rs*ts) ..... {             Quarter of the zone ... {
                                                                               *
