% VIII-2 4.15.3.5: circumferential compression at the bottom of the
% saddle, sigma6 = -k*K5*Q/(t*(b+1.56*sqrt(Rm*t))) (eq. 4.15.19) or with
% the wear plate (eq. 4.15.20), against S (or the wear plate's allowable
% when that is lower), and the stress at the horn
% (formula and equation number shown; "*" marks the form for L < 8 Rm)
% against 1.25 S.


 SADDLE SUPPORTS - ASME VIII-2 4.15: STRESSES AT THE SADDLE (WEAR PLATE)
 ----------------------------------------------------------------------------
 {
   {
 Tangent length, L ........... {           Mean radius, Rm ... {
 8*Rm ........................ {
 Stresses in {
                          Saddle 1        Saddle 2        Allowable
 sigma6,r ............... {               {               {
 sigma7{{ ............... {               {               {
