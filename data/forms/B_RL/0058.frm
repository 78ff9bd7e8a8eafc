% VIII-2 4.18.10.4 step 1: Do = 2 ro + dt, mu = (p - dt)/p, d* and p*
% (4.18.6.4), mu* = (p* - d*)/p*, h'g of the tube-side groove.


 VIII-2 4.18.10.4 STEP 1  EFFECTIVE DIMENSIONS AND LIGAMENT EFFICIENCY
 Do = 2*ro + dt ......... 2*{          + {          = {
 mu = (p - dt)/p ........ ({          - {          )/{          = {
 d* = MAX[dt - 2*tt*(Et/E)*(St/S)*rho, dt - 2*tt]
   dt {          tt {          Et {            E {
   St {            S {            rho {
   dt {          tt {          d* {
 p* = p/SQRT(1 - 4*MIN(AL, 4*Do*p)/(pi*Do^2))
   AL {                p {          Do {          p {          Do {
   p* {
 mu* = (p* - d*)/p* ..... ({          - {          )/{
   mu* {
