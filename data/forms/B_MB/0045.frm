% TEMA RCB-7.13 tubesheet thickness: ligament efficiency eta = 1 -
% C/(p/d)^2 (C = 0.907 triangular, 0.785 square pitch); bending
% T = F G / 3 sqrt(P / (eta S)) (RCB-7.132); shear T = 0.31 DL / (1 - d/p)
% (P / S) (RCB-7.133). Each governing value is the larger of the design-
% pressure case and the case with the equivalent bolting pressure. T is the
% effective thickness; a double tubesheet adds its allowances: the outer
% tubesheet the larger of the pass-partition groove and the tube-side
% allowance, the inner tubesheet the shell-side allowance. The last two
% lines (captions and values as fields) are left out for a single tubesheet.


 TEMA TUBESHEET THICKNESS (TEMA RCB-7.132, RCB-7.133)
 -----------------------------------------------------------------------------
 Ligament efficiency, eta = 1 - C/(p/d)^2 ......... {
                                              Unit      new        corroded
 Required tubesheet thickness ................ {        {          {
{
                                                       new        corroded
 Bending, RCB-7.132, T = F*G/3*SQRT(P/(eta*S))
    shell-side pressure ............................ {          {
    tube-side pressure ............................. {          {
 Shear, RCB-7.133, T = 0.31*DL/(1-d/p)*(P/S)
    shell-side pressure ............................ {          {
    tube-side pressure ............................. {          {
 {                                                                             U
 {                                                {          {                 U
