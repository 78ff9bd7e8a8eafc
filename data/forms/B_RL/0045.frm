% Fixed tubesheet, VIII-2 4.18.8.4 step 10: the shell membrane stress at
% the tubesheet, sigma s,m = ao^2 [Pe + (rhos^2 - 1)(Ps - Pt)]/((Ds + ts) ts)
% + as^2 Pt/((Ds + ts) ts).


 STEP 10: SHELL STRESSES AT THE TUBESHEET
 sigma s,m = ao^2 [Pe + (rhos^2 - 1)(Ps - Pt)]/((Ds + ts) ts)
             + as^2 Pt/((Ds + ts) ts)
   = {          ^2*[{          + ({          ^2 - 1)*({
     - {            )]/(({          + {          )*{
     ) + {            *{          ^2/(({          + {
     )*{          )
   = {
