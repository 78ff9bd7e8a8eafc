% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 9: the tubesheet bending
% stress sigma = 6 M/(mu* (h - hg')^2) of the governing load case against
% 2 S, and the largest required thickness of the load cases against h; the
% plate h worked (as built, as given or as required), the 4.18.7
% requirement of the design with its plate, the pressures the plate worked
% is rated at by 4.18.7 (P 2S/sigma) and, as built, by the TEMA bending
% rule RCB-7.132, at the design temperature and new and cold; the lesser is
% its MAWP, and the check that gives it governs.


 TUBESHEET BENDING STRESS (VIII-2 4.18.7.4 step 9)

 sigma = 6 M/(mu* (h - hg')^2)
       = 6*{              /({         *({          - {          )^2)
       = {
 {
 |sigma| = {                    <= 2 S = {
 {
 {
 Plate worked, h ............ {              {
 4.18.7 requirement, h req. . {              Required plate ...... {
 4.18.7, P*2S/sigma, design . {              New and cold ........ {
 TEMA RCB-7.132 bending ..... {              New and cold ........ {
 MAWP of the plate, design .. {              New and cold ........ {
 Governing check ............ {
