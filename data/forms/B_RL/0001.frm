% Fixed tubesheet, ASME VIII-2 4.18: the tubesheet, shell, tube and channel
% materials with their design and effective temperatures, allowable
% stresses S, expansion coefficients alpha (x 1e6), moduli E and Poisson
% ratios nu (VIII-2 4.18.15), the configuration and the load case.


 {                        {
 VIII-2 4.18 FIXED TUBESHEET DATA, configuration {  rule {      case {
 TUBESHEET {
   T {               T' {               S {
   alpha {          E {               alpha,m {          nu {
   {
 SHELL {
   Ts {              T's {              Ss {
   alpha,s {        Es {              Ts,m {              nu,s {
   alpha,s,m {
 TUBES {
   Tt {              Tt,m {             St {              St,T {
   Et {              Et,T {             nu,t {          alpha,t,m {
   Syt {
 CHANNEL {
   Tc {              T'c {
