% Fixed tubesheet, VIII-2 4.18.8.4 step 6: Ps' = [xs + 2 (1 - xs) vt
% + 2 (Ds/Do)^2 vs/Kst - (rhos^2 - 1)/(J Kst) - (1 - J)/(2 J Kst)
% ((DJ^2 - Ds^2)/Do^2)] Ps, Pt' = [xt + 2 (1 - xt) vt + 1/(J Kst)] Pt,
% Pgamma = Nt Kt gamma/(pi ao^2), PW = -(U/ao^2)(gammab/(2 pi)) W*.


 STEP 6: EQUIVALENT PRESSURES
 Ps' = [xs + 2(1-xs) vt + 2(Ds/Do)^2 vs/Kst - (rhos^2-1)/(J Kst)
        - (1-J)/(2 J Kst) ((DJ^2-Ds^2)/Do^2)] Ps
   = [{         + 2(1-{         )*{       + (2/{            )
     *({          /{          )^2*{       - ({         ^2-1)/({
     *{            ) - (1-{         )/(2*{         *{            )
     *(({          ^2-{          ^2)/{          ^2)]*{
   = {
 Pt' = [xt + 2(1-xt) vt + 1/(J Kst)] Pt
   = [{         + 2(1-{         )*{       + 1/({         *{
     )]*{             = {
 Pgamma = Nt Kt gamma/(pi ao^2)
   = {         *{              *gamma/(pi*{          ^2)
   gamma = {            Pgamma = {
 PW = -(U/ao^2)(gammab/(2 pi)) W*
   = -({          /ao^2)*({          /(2 pi))*{
     with ao = {            PW = {
