% Fixed tubesheet in the notation of the European rules (EN 13445-3
% clause 13, tubesheets of fixed-tubesheet exchangers).
% Materials, temperatures, allowable stresses f, factors and moduli E,
% the geometry of tubesheet, tubes and shell.


 FIXED TUBESHEET, EUROPEAN RULES                      {

 Shell material ...{
 Tube material ....{
 Tubesheet material{
 Design temperature T, reference temperature       }          } {
 Nominal design stress f, shell / tubes            }          } {
 Nominal design stress f, tubesheet / channel      }          } {
 Ligament efficiencies mu, mu*                     }          }
 Modulus of elasticity, tubesheet E                } {
 Modulus of elasticity, tubes Et                   } {
 Tubesheet thickness e ......................{
 Tubesheet thickness in the tubed area ......{
 Tube outside diameter dt ...................{
 Tube pitch p ...............................{
 Effective tube hole diameter d* ............{
 Tube wall thickness et .....................{
 Shell thickness es .........................{
 Channel thickness ec .......................{
 Number of tubes Nt .........................{
