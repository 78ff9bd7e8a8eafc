% TEMA fixed tubesheet: tube data and the moduli of elasticity of
% tubesheet, shell and tubes used in the RCB-7 factors.


 TUBE DATA AND MODULI                                 {

 Stress unit ..........................{
 Tube outside diameter do .............{
 Tube wall thickness tt ...............{
 Number of tubes N ....................{
 Tube pitch p .........................{
 Tube length, overall .................{
 Modulus of the tubesheet E ...........{
 Modulus of the shell Es ..............{
 Modulus of the tubes Et ..............{
