% Cone-to-cylinder junction, ASME VIII-1 Appendix 1-5: design data of the
% junction, of the cylinders at its large and small end and of the cone.
% Minimum cylinder lengths 2 sqrt(RL ts) and 1.4 sqrt(Rs ts) (1-5(d), (e)).


 {
 CONE-TO-CYLINDER JUNCTION - DESIGN DATA (ASME VIII-1 APPENDIX 1-5)
 Design pressure, P ......... {                Design temperature . {
 Design pressure of side .... {                Static head ........ {
 Corrosion allowance, c ..... {                Other allowance .... {
 Cyl. large: {
 Cyl. small: {
                              Large end                 Small end
 Allowable stress, Ss ....... {                         {
 Joint efficiency, E1 ....... {                         {
 Modulus of elasticity, Es .. {                         {
 Min. length, large end ..... {     * sqrt(RL*ts) = {
 Min. length, small end ..... {     * sqrt(Rs*ts) = {
 Cylinder length ............ {                         {
 Cone: {
 Allowable stress, Sc ....... {
 Modulus of elasticity, Ec .. {
 Joint efficiency, E2 ....... {                Half-apex angle, deg {
                                                                               *
