% Fixed tubesheet, VIII-2 4.18.8.4 step 2: Ks = pi ts (Ds + ts) Es/L,
% Kt = pi tt (dt - tt) Et/L, Kst = Ks/(Nt Kt), and with an expansion
% joint J = KJ/(KJ + Ks).


 STEP 2: AXIAL STIFFNESSES
 Ks = pi ts (Ds + ts) Es/L
    = pi*{           *({           + {           )*{
      /{           = {
 Kt = pi tt (dt - tt) Et/L
    = pi*{           *({           - {           )*{
      /{           = {
 Kst = Ks/(Nt Kt) = {             /({         *{
       ) = {

 J = KJ/(KJ + Ks) = {             /({             + {
     ) = {
