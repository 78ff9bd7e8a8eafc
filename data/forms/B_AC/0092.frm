% Reinforcement under external pressure, ASME VIII-1 UG-37(d)(1): half the
% area of UG-37(c) with F = 1 and tr, trn of UG-28; a dash where a term does
% not apply.


 EXTERNAL PRESSURE (ASME VIII-1 UG-37(d)(1))
 Required thickness, tre .... {             trne .................. {
 A1 = (2L-d-2*tn*(1-fr1))*(E1*t-F*tre) ........... {
 A1 = (2*(t+tn)-2*tn*(1-fr1))*(E1*t-F*tre) ....... {
 A1, the larger .................................. {
 A2 = | 5*(tn-trne)*fr2*t | ...................... {
 A2 = {                               ............ {
 A2, the smaller ................................. {
 A3 = 5*t*ti*fr2 / 5*ti*ti*fr2 / 2*h*ti*fr2 {         {         {
 A3, the smallest ................................ {
 A41 ........................ {             A42 ................... {
 A43 ........................ {             A4 = A41 + A42 + A43 .. {
 A5, pad .................... {
 Available, A1 + A2 + A3 + A4 + A5 ............... {
 Required, A = {                                .. {
 Reinforcement by area: {
